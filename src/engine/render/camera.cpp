/*
 * Keeps a list of enabled cameras, whose last entry is the main one, and converts between world
 * and screen from the camera's position, its size and the current screen. When the last camera is
 * disabled, the one enabled before it takes over.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/content/fields.h"
#include "engine/render/screen.h"

namespace cinder {
namespace {

std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera* Camera::Main() { return EnabledCameras().empty() ? nullptr : EnabledCameras().back(); }

void Camera::Describe(Fields& fields) {
  fields("orthographicSize", orthographicSize);
  fields("backgroundColor", backgroundColor);
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

float Camera::Aspect() const { return Screen::Aspect(); }

Affine Camera::WorldToScreenMatrix() const {
  // Height alone sets the scale: 1080 pixels at size 8 give 1080 / 16 = 67.5 pixels a unit on both
  // axes. The size must not be 0.
  const float pixelsPerUnit = Screen::Size().y / (2 * orthographicSize);
  return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, Screen::Size() / 2.F - Position() * pixelsPerUnit};
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
  return Position() + (screenPoint - Screen::Size() / 2.F) * (2 * orthographicSize / Screen::Size().y);
}

}  // namespace cinder
