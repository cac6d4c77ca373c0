#pragma once

#include <optional>
#include <vector>

#include "engine/base/named_enum.h"
#include "engine/scene/object.h"

namespace cinder {

/// `Full` dims and blocks the screen, `HolePunch` all of it but the targets; `Transparent` blocks without dimming.
NAMED_ENUM(MaskMode, None, Full, HolePunch, Transparent);
/// `Point` is at the first target; `Swipe` goes from the belt to the middle of the screen.
NAMED_ENUM(HandMode, None, Point, Swipe);
NAMED_ENUM(PopupPosition, Top, Center, Bottom);

/// How the overlay shows one stage. Offsets are in canvas units.
struct StageDisplay {
  std::vector<Ref<Object>> highlightTargets{};  // objects beneath a canvas
  MaskMode maskMode = MaskMode::None;
  HandMode handMode = HandMode::None;
  Vec2 handOffset{0};
  PopupPosition popupPosition = PopupPosition::Top;
  Vec2 popupOffset{0};
  std::optional<Seconds> autoCloseAfter{};  // game time; without it the overlay stays until it is closed from outside
};

}  // namespace cinder
