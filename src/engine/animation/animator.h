#pragma once

#include "engine/animation/animator_controller.h"

namespace cinder {

class Drawable;

/// Plays a controller's clips on the objects beneath it, in game time. It writes only the channels that some clip
/// moves, so code may move the others.
class Animator : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;
  /// A rig that appears after the frame's updates is not drawn in its template's pose.
  void OnEnable() override { PoseRig(); }
  void OnUpdate(Seconds deltaTime) override;

  // A name that the controller lacks is an error line.
  void SetFloat(std::string_view parameter, float value);
  void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
  void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view trigger) { SetFloat(trigger, 1); }

  float LayerWeight(int layer) const { return _layers.at(static_cast<size_t>(layer)).weight; }
  void SetLayerWeight(int layer, float weight) { _layers.at(static_cast<size_t>(layer)).weight = weight; }
  const std::string& StateName(int layer = 0) const;

 private:
  struct Playback {
    float weight = 1;
    size_t state = 0;
    Seconds time = 0;  // within the clip
    bool playedOnce = false;
    Seconds blendLeft = 0;
    Seconds blendLength = 0;
    std::vector<float> pose;       // by binding, as this layer last left them
    std::vector<float> blendFrom;  // the pose when the last transition began
  };

  /// A piece of the rig, its pose in the template, and which bindings move it. What posing reads every frame comes
  /// first, and small: a crowd's rigs are too many to stay in the cache.
  struct Piece {
    // What the two refs held when the scene last freed anything: null if gone.
    Object* liveObject = nullptr;
    Drawable* liveDrawable = nullptr;
    std::array<std::optional<uint16_t>, 7> bindings;  // by Channel
    Vec2 position{0};
    Degrees rotation = 0;
    Vec2 scale{1};
    float alpha = 1;
    Ref<Object> object;
    Ref<Drawable> drawable;
  };

  Object* FindPiece(std::string_view name) const;
  bool Allows(const AnimatorController::Transition& transition, const Playback& playback) const;
  void TakeTransition(const AnimatorController::Layer& layer, Playback& playback);
  void Advance(const AnimatorController::State& state, Playback& playback, Seconds deltaTime);
  void RaiseEvents(const AnimationClip& played, Seconds from, Seconds to) const;
  void Mix(const AnimatorController::State& state, Playback& playback);
  void PoseRig();
  void Pose(const Piece& piece) const;

  const AnimatorController* controller = nullptr;
  float speed = 1;
  bool randomStart = false;  // begins the first states part of the way in, so that a crowd is out of step

  std::vector<float> _parameters;
  std::vector<Playback> _layers;
  std::vector<Piece> _pieces;
  std::optional<uint64_t> _piecesCheckedAt;  // the scene's frees
  std::vector<float> _pose;
};

}  // namespace cinder
