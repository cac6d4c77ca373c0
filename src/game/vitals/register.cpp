/*
 * Enters the health, bar, hit feedback and damage text types in the registry it is given.
 */
#include "game/vitals/register.h"

#include "engine/content/type_registry.h"
#include "game/vitals/animation_data.h"
#include "game/vitals/boss_health_popup.h"
#include "game/vitals/feedback/damage_text_pool_manager.h"
#include "game/vitals/feedback/effect_pool_manager.h"
#include "game/vitals/feedback/hit_effect.h"
#include "game/vitals/feedback/outline_creator.h"
#include "game/vitals/health_bars.h"
#include "game/vitals/health_component.h"

namespace cinder {

void RegisterVitals(TypeRegistry& types) {
  // BaseHealthBar is not listed, being abstract: no object of it can be made. HealthSystem is a
  // plain class without a Describe.
  types.Add<HealthComponent, EnemyHealthBar, BossHealthBar, PlayerHealthBar, BossHealthPopup>();
  types.Add<HitEffect, HitEffectConfig, OutlineCreator, AnimationData>();
  types.Add<DamageText, DamageTextColorConfig, DamageTextPoolManager, EffectPoolManager>();
}

}  // namespace cinder
