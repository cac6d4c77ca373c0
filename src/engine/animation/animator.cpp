/*
 * Turns a controller's state machines into poses on the objects beneath the animator. `OnCreate`
 * gathers the pieces that the bindings move and makes one playback per layer. An update then takes
 * at most one transition per layer, advances that layer's clip, and ends in `PoseRig`, which mixes
 * the layers in order into `_pose` and writes the result to the pieces. Poses are indexed by the
 * controller's binding numbers and `_parameters` by its parameter numbers, so those lists must not
 * change once `OnCreate` has run.
 */
#include "engine/animation/animator.h"

#include <limits>

#include "engine/render/drawable.h"
#include "engine/scene/scene.h"

namespace cinder {
namespace {

// Relies on the order of `Channel`: what stands before `scale` is added to the template and rests
// at 0, the others multiply it and rest at 1.
float RestValue(Channel channel) { return channel < Channel::scale ? 0 : 1; }

}  // namespace

void Animator::Describe(Fields& fields) {
  fields.Required("controller", controller);
  fields("speed", speed);
  fields("randomStart", randomStart);
}

Object* Animator::FindPiece(std::string_view name) const { return name == "." ? &GetObject() : GetObject().Find(name); }

void Animator::Validate() {
  for (const auto& binding : controller->Bindings()) {
    if (!binding.isOptional && FindPiece(binding.piece) == nullptr) {
      throw ContentError(fmt::format("a clip moves \"{}\", which this rig lacks", binding.piece));
    }
  }
}

void Animator::OnCreate() {
  const auto& bindings = controller->Bindings();
  for (size_t i = 0; i < bindings.size(); ++i) {
    _pose.push_back(RestValue(bindings[i].channel));
    Object* object = FindPiece(bindings[i].piece);
    if (object == nullptr) continue;
    // Bindings that move the same object, such as its x and its rotation, share one piece, so its
    // template pose is recorded once.
    auto piece = std::ranges::find_if(_pieces, [object](const Piece& known) { return known.object == object; });
    if (piece == _pieces.end()) {
      auto* drawable = object->Get<Drawable>();
      piece = _pieces.insert(piece, {.position = object->LocalPosition(),
                                     .rotation = object->LocalRotation(),
                                     .scale = object->LocalScale(),
                                     .alpha = drawable != nullptr ? drawable->GetColor().a : 1,
                                     .object = object,
                                     .drawable = drawable});
    }
    // Pieces keep binding numbers in 16 bits, so 65535 is the last that fits; the cast below would
    // wrap a larger one round to another binding.
    if (i > std::numeric_limits<uint16_t>::max()) Fatal("A controller binds too many channels.");
    piece->bindings[static_cast<size_t>(bindings[i].channel)] = static_cast<uint16_t>(i);
  }
  _parameters = controller->InitialValues();
  for (const auto& layer : controller->Layers()) {
    // `OnLoad` leaves no layer without a state, so the first exists, though its clip may be null.
    const AnimationClip* first = layer.states[0].clip;
    const Seconds start = randomStart && first != nullptr ? Random::Game().Range(0.F, first->duration) : 0;
    _layers.push_back({.weight = layer.weight, .time = start, .pose = _pose, .blendFrom = _pose});
  }
}

void Animator::SetFloat(std::string_view parameter, float value) {
  if (const auto index = controller->FindParameter(parameter)) {
    _parameters[*index] = value;
  } else {
    Log::Error("The animator of {} has no parameter \"{}\".", GetObject().Name(), parameter);
  }
}

const std::string& Animator::StateName(int layer) const {
  const auto index = static_cast<size_t>(layer);
  return controller->Layers().at(index).states[_layers[index].state].name;
}

void Animator::OnUpdate(Seconds deltaTime) {
  // While time stands still no transition is taken, so a trigger set meanwhile waits for the next
  // update that has time to pass.
  if (deltaTime <= 0) return;
  for (size_t i = 0; i < _layers.size(); ++i) {
    const AnimatorController::Layer& layer = controller->Layers()[i];
    TakeTransition(layer, _layers[i]);
    Advance(layer.states[_layers[i].state], _layers[i], deltaTime);
  }
  PoseRig();
}

void Animator::PoseRig() {
  // Each mix starts from rest, or the layers would blend onto the previous frame's result.
  for (size_t i = 0; i < _pose.size(); ++i) _pose[i] = RestValue(controller->Bindings()[i].channel);
  for (size_t i = 0; i < _layers.size(); ++i) Mix(controller->Layers()[i].states[_layers[i].state], _layers[i]);
  // The plain pointers hold for as long as the scene frees nothing, so the refs are asked again
  // only when its count has changed. The count kept here starts empty, which makes the first call
  // fill them.
  if (const uint64_t frees = Scene::Get().Frees(); _piecesCheckedAt != frees) {
    for (Piece& piece : _pieces) {
      piece.liveObject = piece.object.get();
      piece.liveDrawable = piece.drawable.get();
    }
    _piecesCheckedAt = frees;
  }
  // A rig's pieces are objects of their own, and a crowd's lie all over memory: each is asked for a little ahead.
  constexpr size_t Ahead = 2;
  for (size_t i = 0; i < _pieces.size(); ++i) {
    if (i + Ahead < _pieces.size()) __builtin_prefetch(_pieces[i + Ahead].liveObject);
    if (_pieces[i].liveObject != nullptr) Pose(_pieces[i]);
  }
}

bool Animator::Allows(const AnimatorController::Transition& transition, const Playback& playback) const {
  const auto& from = transition.fromIndices;
  // With a trigger, the trigger must be set, and the present state may be entered again. Without
  // one, a move to the present state is refused, or it would restart on every update while its
  // conditions held.
  if (transition.triggerIndex ? _parameters[*transition.triggerIndex] == 0 : transition.toIndex == playback.state)
    return false;
  if (transition.atEnd && !playback.playedOnce) return false;
  if (!from.empty() && std::ranges::find(from, playback.state) == from.end()) return false;
  return std::ranges::all_of(transition.conditions, [this](const auto& condition) {
    return _parameters[condition.first] == condition.second;
  });
}

void Animator::TakeTransition(const AnimatorController::Layer& layer, Playback& playback) {
  for (const auto& transition : layer.transitions) {
    if (!Allows(transition, playback)) continue;
    // The layers share the parameters, so a later layer no longer sees this trigger, even in the
    // same update.
    if (transition.triggerIndex) _parameters[*transition.triggerIndex] = 0;
    playback.state = transition.toIndex;
    playback.time = 0;
    playback.playedOnce = false;
    playback.blendLeft = playback.blendLength = transition.blend;
    // The pose last shown may itself be half blended; starting from it keeps an interrupted blend
    // from jumping.
    playback.blendFrom = playback.pose;
    return;
  }
}

void Animator::Advance(const AnimatorController::State& state, Playback& playback, Seconds deltaTime) {
  playback.blendLeft -= deltaTime;
  if (state.clip == nullptr || state.clip->duration <= 0) {
    // A state with nothing to play counts as finished, so an `atEnd` transition can leave it on
    // the next update.
    playback.playedOnce = true;
    return;
  }
  const AnimationClip& clip = *state.clip;
  Seconds from = playback.time;
  playback.time += deltaTime * speed * state.speed * (state.speedIndex ? _parameters[*state.speedIndex] : 1);
  // Each pass covers one run through the clip. With a looping clip of 1.2 seconds at 1.1 and a
  // step of 0.3, the time becomes 1.4: events from 1.1 on are raised, the time drops to 0.2, and a
  // second pass raises those from 0 up to 0.2.
  for (;; from = 0, playback.time -= clip.duration) {
    if (playback.weight >= 0.5F) RaiseEvents(clip, from, playback.time);
    if (playback.time < clip.duration) return;
    playback.playedOnce = true;
    if (!clip.loop) break;
  }
  // Held at the end, a clip that does not loop raises nothing more, since its events all lie
  // before its duration.
  playback.time = clip.duration;
}

void Animator::RaiseEvents(const AnimationClip& played, Seconds from, Seconds to) const {
  const auto& components = GetObject().Components();
  for (const AnimationClip::Event& event : played.events) {
    // The start counts and the end does not, so an event exactly between two steps is raised once,
    // by the later one.
    if (event.time < from || event.time >= to) continue;
    for (size_t i = 0; i < components.size(); ++i) {  // a hook may add one
      if (components[i]->IsActiveAndEnabled()) components[i]->OnClipEvent(event.name);
    }
  }
}

void Animator::Mix(const AnimatorController::State& state, Playback& playback) {
  // Starting from the layers beneath leaves their values in every binding that this state does not
  // move.
  playback.pose = _pose;
  if (playback.weight <= 0) return;
  for (const auto& track : state.tracks) playback.pose[track.binding] = track.curve->Evaluate(playback.time);
  // The share of the old pose still showing: with 0.075 left of a blend of 0.1 it is 0.75. Time
  // left above 0 implies a length above 0, so a blend of 0 never divides.
  const float behind = playback.blendLeft > 0 ? playback.blendLeft / playback.blendLength : 0;
  for (size_t i = 0; i < _pose.size(); ++i) {
    float& value = playback.pose[i];
    if (behind > 0) {
      const bool isAngle = controller->Bindings()[i].channel == Channel::rotation;
      value = isAngle ? LerpAngle(value, playback.blendFrom[i], behind) : Lerp(value, playback.blendFrom[i], behind);
    }
    _pose[i] = Lerp(_pose[i], value, playback.weight);
  }
}

// Works from the template pose kept in the piece, not from where the object is now, so offsets and
// factors do not pile up from frame to frame.
void Animator::Pose(const Piece& piece) const {
  const auto moves = [&piece](Channel channel) { return piece.bindings[static_cast<size_t>(channel)].has_value(); };
  const auto value = [&](Channel channel) {
    const auto& binding = piece.bindings[static_cast<size_t>(channel)];
    return binding ? _pose[*binding] : RestValue(channel);
  };
  Object& object = *piece.liveObject;
  if (moves(Channel::x) || moves(Channel::y))
    object.SetLocalPosition(piece.position + Vec2{value(Channel::x), value(Channel::y)});
  if (moves(Channel::rotation)) object.SetLocalRotation(piece.rotation + value(Channel::rotation));
  if (moves(Channel::scale) || moves(Channel::scaleX) || moves(Channel::scaleY)) {
    object.SetLocalScale(piece.scale * value(Channel::scale) * Vec2{value(Channel::scaleX), value(Channel::scaleY)});
  }
  if (moves(Channel::alpha) && piece.liveDrawable != nullptr) {
    piece.liveDrawable->SetColor(piece.liveDrawable->GetColor().WithAlpha(piece.alpha * value(Channel::alpha)));
  }
}

}  // namespace cinder
