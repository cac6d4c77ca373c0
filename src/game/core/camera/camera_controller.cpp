/*
 * Places and sizes the game camera. A switch call sets the mode, target and position at once and
 * refits the size; later frames then move the camera after its target, or leave it still in static
 * mode. The size starts from the mode's base value, is adjusted by the scaling rule for the
 * screen's aspect, and is refitted when that aspect changes. `Initialize` must run before the
 * static accessors can reach the camera.
 */
#include "game/core/camera/camera_controller.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "game/core/game_logger.h"

namespace cinder {

void CameraScaling::Describe(Fields& fields) {
  fields("referenceResolution", referenceResolution);
  fields("scalingMode", scalingMode);
  fields("matchWidthOrHeight", matchWidthOrHeight);
  fields("minShrinkOrthographicSize", minShrinkOrthographicSize);
}

float CameraScaling::ScaledSize(float baseSize, float aspect) const {
  const float targetAspect = referenceResolution.x / referenceResolution.y;
  // The size that shows the reference width: against 720 by 1280 (0.5625), a screen of aspect 0.45
  // turns 8 into 0.5625 / 0.45 * 8 = 10.
  const float keepingWidth = targetAspect / aspect * baseSize;
  switch (scalingMode) {
    case WorkingMode::ConstantHeight: return baseSize;
    case WorkingMode::ConstantWidth: return keepingWidth;
    case WorkingMode::MatchWidthOrHeight:
      // Blending the logarithms weighs ratios evenly: halfway between 10 and 8 gives the square
      // root of 80, about 8.94, not 9.
      return std::exp2(Lerp(std::log2(keepingWidth), std::log2(baseSize), Clamp01(matchWidthOrHeight)));
    // The larger size keeps both the reference width and the reference height in view.
    case WorkingMode::Expand: return std::max(keepingWidth, baseSize);
    case WorkingMode::Shrink: return std::max(minShrinkOrthographicSize, std::min(keepingWidth, baseSize));
  }
  GameLogger::LogError("Unknown scalingMode: {}", scalingMode);
  return baseSize;
}

Camera* CameraController::MainCamera() { return Instance ? Instance->_mainCamera.get() : nullptr; }

Vec2 CameraController::ScreenToWorld(Vec2 screenPosition) {
  if (const Camera* camera = MainCamera()) return camera->ScreenToWorld(screenPosition);
  GameLogger::LogError("MainCamera не инициализирована. Убедитесь, что Initialize() вызван до использования.");
  return Vec2{0};
}

void CameraController::Describe(Fields& fields) {
  fields.Required("_mainCamera", _mainCamera);
  fields("initialMode", initialMode);
  fields("staticOrthographicSize", staticOrthographicSize);
  fields("followOrthographicSize", followOrthographicSize);
  fields("globalMapOrthographicSize", globalMapOrthographicSize);
  fields("scaling", scaling);
  fields("mainMenuTransform", mainMenuTransform);
  fields("garageTransform", garageTransform);
  fields("followOffset", followOffset);
  fields("globalMapOffset", globalMapOffset);
  fields("garageOffset", garageOffset);
  fields("followSmoothTime", followSmoothTime);
  fields("enemyActivationTrigger", enemyActivationTrigger);
}

// Read once, so moving the transform later does not change where the menu view returns to.
void CameraController::OnCreate() { staticPosition = mainMenuTransform ? mainMenuTransform->Position() : Position(); }

void CameraController::Initialize() {
  if (!ClaimInstance()) return;
  currentMode = initialMode;
  // The follow modes need a target, so with those the camera stays put until a switch call
  // supplies one.
  if (currentMode == CameraMode::Static) TeleportToMainMenu();
  FitSize();
  if (enemyActivationTrigger) enemyActivationTrigger->Initialize();
}

void CameraController::OnAfterFrame(Seconds deltaTime) {
  if (_mainCamera->Aspect() != lastAspect) {
    FitSize();
    // Enabling it again fits the trigger to the new view.
    if (currentMode == CameraMode::FollowInRaid && enemyActivationTrigger) enemyActivationTrigger->EnableTrigger();
  }
  if (!followTarget) return;
  Vec2 desired = followTarget->Position() + currentFollowOffset;
  if (currentMode == CameraMode::FollowOnGlobalMap) {
    GetObject().SetPosition(desired);
  } else if (currentMode == CameraMode::FollowInRaid) {
    // Limited before the smoothing, so the camera eases up to the edge instead of stopping dead.
    desired.x = std::max(desired.x, _minFollowX);
    GetObject().SetPosition(SmoothDamp(Position(), desired, velocity, followSmoothTime, deltaTime));
  }
}

void CameraController::TeleportToMainMenu() { SetStaticMode(staticPosition); }

void CameraController::TeleportToGarage() {
  if (garageTransform) {
    SetStaticMode(garageTransform->Position() + garageOffset);
  } else {
    GameLogger::LogWarning("Garage Transform не задан");
  }
}

void CameraController::SwitchToFollowInRaid(Object& target, float minFollowX) {
  // The offset is included because the limit is compared with a position that already has it: a
  // minimum of 10 gives 2.75 + 10 = 12.75.
  _minFollowX = followOffset.x + minFollowX;
  SwitchToFollowMode(target, CameraMode::FollowInRaid, followOffset);
  // Comes after the switch, which has by then placed and resized the view.
  if (enemyActivationTrigger) enemyActivationTrigger->EnableTrigger();
}

void CameraController::SwitchToFollowOnGlobalMap(Object& target) {
  SwitchToFollowMode(target, CameraMode::FollowOnGlobalMap, globalMapOffset);
  if (enemyActivationTrigger) enemyActivationTrigger->DisableTrigger();
}

void CameraController::SwitchToFollowMode(Object& target, CameraMode mode, Vec2 offset) {
  if (mode == CameraMode::Static) {
    TeleportToMainMenu();
    return;
  }
  currentMode = mode;
  followTarget = target;
  currentFollowOffset = offset;
  GetObject().SetPosition(target.Position() + offset);
  FitSize();
}

void CameraController::SetStaticMode(Vec2 position) {
  currentMode = CameraMode::Static;
  followTarget = nullptr;
  GetObject().SetPosition(position);
  FitSize();
}

// Reads `currentMode`, so callers set the mode first. Storing the aspect here is what keeps
// `OnAfterFrame` from refitting on every frame.
void CameraController::FitSize() {
  float baseSize = globalMapOrthographicSize;
  if (currentMode == CameraMode::Static) baseSize = staticOrthographicSize;
  if (currentMode == CameraMode::FollowInRaid) baseSize = followOrthographicSize;
  lastAspect = _mainCamera->Aspect();
  _mainCamera->SetOrthographicSize(scaling.ScaledSize(baseSize, lastAspect));
}

}  // namespace cinder
