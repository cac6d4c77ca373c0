/*
 * Holds a rope above its resting place and lets it down once when activated. Enabling lifts it to
 * `startHeight` and keeps its x; activation tweens its local y to 0, by default 10 units in 1.5
 * seconds.
 */
#include "game/combat/enemies/soldiers/rope_enemy_group.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/time/tween.h"

namespace cinder {

void RopeEnemyGroup::Describe(Fields& fields) {
  fields.Required("rope", rope);
  fields.Required("objectCollider2D", objectCollider2D);
  fields("startHeight", startHeight);
}

void RopeEnemyGroup::OnEnable() { rope->SetLocalPosition({rope->LocalPosition().x, startHeight}); }

void RopeEnemyGroup::Activate() {
  constexpr Seconds DropTime = 1.5F;
  // The exchange marks the first call and turns away later ones, so the drop is not restarted.
  if (std::exchange(_isActivated, true)) return;
  objectCollider2D->SetEnabled(false);
  TweenLocalY(*rope, 0, DropTime);
}

}  // namespace cinder
