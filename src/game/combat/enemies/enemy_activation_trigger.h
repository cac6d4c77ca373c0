#pragma once

#include "engine/scene/component.h"
#include "game/core/camera/camera_controller.h"

namespace cinder {

class BoxCollider;
class Camera;

/// A box as large as the camera's view, which wakes whatever enters it. Nothing goes back to sleep.
class EnemyActivationTrigger : public Component, public IActivationTrigger {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate(Seconds deltaTime) override;
  void OnContact(Collider& other) override;

  void Initialize() override;
  void EnableTrigger() override;
  void DisableTrigger() override;

 private:
  void FitToView();

  Ref<BoxCollider> trigger;
  Ref<Camera> camera;

  Vec2 _size{0};
};

}  // namespace cinder
