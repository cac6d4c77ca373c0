/*
 * Switches one optional object on and off; without it, showing does nothing and the badge reads as
 * hidden.
 */
#include "game/core/widgets/notification_badge.h"

#include "engine/content/fields.h"

namespace cinder {

void NotificationBadge::Describe(Fields& fields) { fields("_badgeObject", _badgeObject); }

void NotificationBadge::SetShown(bool shown) {
  if (_badgeObject) _badgeObject->SetActive(shown);
}

}  // namespace cinder
