#pragma once

#include <limits>

#include "engine/base/named_enum.h"
#include "engine/scene/single_instance.h"

namespace cinder {

class Camera;

NAMED_ENUM(CameraMode, Static, FollowInRaid, FollowOnGlobalMap);

/// How a size designed for the reference screen is fitted to a screen of another shape.
NAMED_ENUM(WorkingMode, ConstantHeight, ConstantWidth, MatchWidthOrHeight, Expand, Shrink);

/// What the camera carries to wake whatever comes into view.
class IActivationTrigger {
 public:
  virtual ~IActivationTrigger() = default;

  virtual void Initialize() = 0;
  virtual void EnableTrigger() = 0;
  virtual void DisableTrigger() = 0;
};

/// Fits the camera's sizes to the shape of the screen.
struct CameraScaling {
  Vec2 referenceResolution{720, 1280};
  WorkingMode scalingMode = WorkingMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5F;  // 0 keeps the width, 1 the height
  float minShrinkOrthographicSize = 8;

  void Describe(Fields& fields);
  /// `aspect` is the screen's width over its height.
  float ScaledSize(float baseSize, float aspect) const;
};

/// Drives the one camera: standing still, following the train smoothly, or fixed to a marker on the map.
class CameraController : public Component, public SingleInstance<CameraController> {
 public:
  /// Null before `Initialize`.
  static Camera* MainCamera();
  /// From the screen position that pointer events carry.
  static Vec2 ScreenToWorld(Vec2 screenPosition);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnAfterFrame(Seconds deltaTime) override;

  void Initialize();
  void TeleportToMainMenu();
  void TeleportToGarage();
  /// The view never goes further left than for a target at `minFollowX`.
  void SwitchToFollowInRaid(Object& target, float minFollowX);
  void SwitchToFollowOnGlobalMap(Object& target);
  void SwitchToFollowMode(Object& target, CameraMode mode, Vec2 offset);

 private:
  void SetStaticMode(Vec2 position);
  void FitSize();

  Ref<Camera> _mainCamera;
  CameraMode initialMode = CameraMode::Static;
  // Half the view's height on the reference screen, in units.
  float staticOrthographicSize = 8;
  float followOrthographicSize = 12.5F;
  float globalMapOrthographicSize = 14;
  CameraScaling scaling;
  Ref<Object> mainMenuTransform;
  Ref<Object> garageTransform;
  Vec2 followOffset{2.75F, 4.5F};
  Vec2 globalMapOffset{0, 3};
  Vec2 garageOffset{0, 2.5F};
  Seconds followSmoothTime = 0.1F;
  Ref<IActivationTrigger> enemyActivationTrigger;

  CameraMode currentMode = CameraMode::Static;
  Ref<Object> followTarget;
  Vec2 currentFollowOffset{0};
  Vec2 velocity{0};  // units a second
  float _minFollowX = -std::numeric_limits<float>::infinity();
  Vec2 staticPosition{0};
  float lastAspect = 0;
};

}  // namespace cinder
