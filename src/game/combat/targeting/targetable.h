#pragma once

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "game/vitals/damage_type.h"

namespace cinder {

/// What the train's weapons can aim at and hurt. It shares an object with a collider on a target layer.
class ITargetable {
 public:
  virtual ~ITargetable() = default;

  virtual Vec2 CenterPosition() const = 0;
  /// A target ignores damage until it is activated.
  virtual bool IsActivated() const = 0;
  virtual bool IsDead() const = 0;
  virtual void TakeDamage(float damage, DamageType damageType, bool isCritical) = 0;
};

/// Whether a remembered target is still worth shooting at: there, not destroyed and not dead.
inline bool IsLiving(const Ref<ITargetable>& target) { return target.IsAlive() && !target->IsDead(); }

}  // namespace cinder
