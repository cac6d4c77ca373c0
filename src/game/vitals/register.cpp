#include "game/vitals/register.h"

#include "engine/content/type_registry.h"
#include "game/vitals/animation_data.h"
#include "game/vitals/boss_health_popup.h"
#include "game/vitals/damage_text_pool_manager.h"
#include "game/vitals/effect_pool_manager.h"
#include "game/vitals/health_bars.h"
#include "game/vitals/health_component.h"
#include "game/vitals/hit_effect.h"
#include "game/vitals/outline_creator.h"

namespace cinder {

void RegisterVitals(TypeRegistry& types) {
  types.Add<HealthComponent, EnemyHealthBar, BossHealthBar, PlayerHealthBar, BossHealthPopup>();
  types.Add<HitEffect, HitEffectConfig, OutlineCreator, AnimationData>();
  types.Add<DamageText, DamageTextColorConfig, DamageTextPoolManager, EffectPoolManager>();
}

}  // namespace cinder
