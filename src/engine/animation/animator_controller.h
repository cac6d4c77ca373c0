#pragma once

#include "engine/animation/animation_clip.h"

namespace cinder {

/// Which clip plays when: parameters that code sets, and layers that are each a small state machine.
///
///     {"type": "AnimatorController", "parameters": {"IsMoving": 0, "Pace": 1}, "triggers": ["Attack"],
///      "layers": [{"states": [{"name": "Idle", "clip": "./idle"}, {"name": "Run", "clip": "./run", "speedParameter":
///      "Pace"},
///                             {"name": "Shoot", "clip": "./shoot"}],
///                  "transitions": [{"to": "Shoot", "trigger": "Attack"},
///                                  {"from": ["Shoot"], "to": "Idle", "atEnd": true},
///                                  {"from": ["Idle"], "to": "Run", "when": {"IsMoving": 1}}]}]}
class AnimatorController : public Asset {
 public:
  struct State {
    std::string name;
    const AnimationClip* clip = nullptr;  // none leaves the rig to the layers beneath
    float speed = 1;
    std::string speedParameter;  // multiplies the speed

    void Describe(Fields& fields);

    struct Track {
      size_t binding = 0;
      const Curve* curve = nullptr;
    };
    std::vector<Track> tracks;
    std::optional<size_t> speedIndex;
  };

  /// Each frame the first transition whose conditions all hold is taken. Only a trigger can restart the present state.
  struct Transition {
    std::vector<std::string> from;  // none means any state
    std::string to;
    std::map<std::string, float> when;  // parameters and the values they must have; a flag is 0 or 1
    std::string trigger;                // used up when the transition is taken
    bool atEnd = false;                 // waits until the present clip has played once
    Seconds blend = 0.1F;

    void Describe(Fields& fields);

    std::vector<size_t> fromIndices;
    size_t toIndex = 0;
    std::vector<std::pair<size_t, float>> conditions;
    std::optional<size_t> triggerIndex;
  };

  /// A layer begins in its first state. It overrides, by its weight, only what its present clip moves,
  /// and its clips' events are raised only at a weight of a half or more.
  struct Layer {
    float weight = 1;
    std::vector<State> states;
    std::vector<Transition> transitions;

    void Describe(Fields& fields);
  };

  /// One channel of one piece that some clip moves.
  struct Binding {
    std::string piece;
    Channel channel = Channel::x;
    bool isOptional = true;  // every clip that moves it allows the rig to lack the piece
  };

  void Describe(Fields& fields) override;
  void OnLoad() override;
  void Validate() override;

  const std::vector<Layer>& Layers() const { return layers; }
  const std::vector<Binding>& Bindings() const { return _bindings; }
  /// Parameters and triggers are numbered together; a trigger is 1 while it is set.
  std::optional<size_t> FindParameter(std::string_view name) const;
  const std::vector<float>& InitialValues() const { return _initialValues; }

 private:
  void Link(State& state);
  void Link(Transition& transition, const Layer& layer);
  size_t Bind(std::string_view trackName, Channel channel);
  size_t ParameterIndex(const std::string& name);
  size_t StateIndex(const std::string& name, const Layer& layer);

  std::map<std::string, float> parameters;  // with their first values
  std::vector<std::string> triggers;
  std::vector<Layer> layers;

  std::vector<std::string> _names;
  std::vector<float> _initialValues;
  std::vector<Binding> _bindings;
  std::string _fault;
};

}  // namespace cinder
