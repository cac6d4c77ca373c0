/*
 * Resolves the names in a controller's content to indices, so that playback need not search for
 * them. `OnLoad` numbers the parameters, then the triggers, and links each layer's states and
 * transitions, collecting on the way the bindings that all layers share. A name that cannot be
 * resolved is noted in `_fault`; `OnLoad` then empties the layers and `Validate` throws, so
 * loading has to come first.
 */
#include "engine/animation/animator_controller.h"

namespace cinder {

void AnimatorController::State::Describe(Fields& fields) {
  fields.Required("name", name);
  fields("clip", clip);
  fields("speed", speed);
  fields("speedParameter", speedParameter);
}

void AnimatorController::Transition::Describe(Fields& fields) {
  fields("from", from);
  fields.Required("to", to);
  fields("when", when);
  fields("trigger", trigger);
  fields("atEnd", atEnd);
  fields("blend", blend);
}

void AnimatorController::Layer::Describe(Fields& fields) {
  fields("weight", weight);
  fields.Required("states", states);
  fields("transitions", transitions);
}

void AnimatorController::Describe(Fields& fields) {
  fields("parameters", parameters);
  fields("triggers", triggers);
  fields.Required("layers", layers);
}

void AnimatorController::OnLoad() {
  for (const auto& [name, value] : parameters) {
    _names.push_back(name);
    _initialValues.push_back(value);
  }
  _names.insert(_names.end(), triggers.begin(), triggers.end());
  // Triggers come after the parameters and start at 0, not set: with two parameters and one
  // trigger, the trigger is number 2.
  _initialValues.resize(_names.size());
  for (Layer& layer : layers) {
    if (layer.states.empty()) layer.states.emplace_back();
    for (State& state : layer.states) Link(state);
    for (Transition& transition : layer.transitions) Link(transition, layer);
  }
  // A failed lookup leaves an index that is 0 or one past the last state. Replacing each layer
  // with a single state without a clip drops all such indices before anything can follow them.
  if (!_fault.empty()) {
    for (Layer& layer : layers) layer = {.states = {State{}}};
  }
}

void AnimatorController::Validate() {
  if (!_fault.empty()) throw ContentError(_fault);
}

void AnimatorController::Link(State& state) {
  if (!state.speedParameter.empty()) state.speedIndex = ParameterIndex(state.speedParameter);
  if (state.clip == nullptr) return;
  for (const auto& [piece, curves] : state.clip->tracks) {
    // The track points at the curve inside the clip's own map, so the clip must stay alive with
    // its tracks unchanged.
    for (const auto& [channel, curve] : curves) state.tracks.push_back({Bind(piece, channel), &curve});
  }
}

// "Arm?" in one clip and "Arm" in another share a binding named "Arm", which is then required, as
// one clip insists on it. New bindings go at the end, so numbers already handed out stay valid.
size_t AnimatorController::Bind(std::string_view trackName, Channel channel) {
  const bool isOptional = trackName.ends_with('?');
  const std::string_view piece = trackName.substr(0, trackName.size() - (isOptional ? 1 : 0));
  auto binding = std::ranges::find_if(
      _bindings, [&](const Binding& known) { return known.piece == piece && known.channel == channel; });
  if (binding == _bindings.end()) binding = _bindings.insert(binding, {std::string(piece), channel});
  binding->isOptional = binding->isOptional && isOptional;
  return static_cast<size_t>(binding - _bindings.begin());
}

void AnimatorController::Link(Transition& transition, const Layer& layer) {
  for (const std::string& name : transition.from) transition.fromIndices.push_back(StateIndex(name, layer));
  transition.toIndex = StateIndex(transition.to, layer);
  for (const auto& [name, value] : transition.when) transition.conditions.emplace_back(ParameterIndex(name), value);
  if (!transition.trigger.empty()) transition.triggerIndex = ParameterIndex(transition.trigger);
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
  const auto found = std::find(_names.begin(), _names.end(), name);
  return found != _names.end() ? std::optional(static_cast<size_t>(found - _names.begin())) : std::nullopt;
}

size_t AnimatorController::ParameterIndex(const std::string& name) {
  const auto index = FindParameter(name);
  if (!index) _fault = fmt::format("there is no parameter or trigger \"{}\"", name);
  return index.value_or(0);
}

size_t AnimatorController::StateIndex(const std::string& name, const Layer& layer) {
  const auto found = std::ranges::find(layer.states, name, &State::name);
  if (found == layer.states.end()) _fault = fmt::format("there is no state \"{}\"", name);
  return static_cast<size_t>(found - layer.states.begin());
}

}  // namespace cinder
