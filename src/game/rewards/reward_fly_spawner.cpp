/*
 * Shows a reward as a cloud of icons that hangs for a moment, flies to a counter and then reports
 * the amount. Spawn creates and sizes the cloud before Init starts it; FlyToTarget follows after
 * the hang, calls back on arrival and destroys the cloud. The number of icons is only for show, as
 * the full amount is carried separately and reported once.
 */
#include "game/rewards/reward_fly_spawner.h"

#include "engine/render/drawables/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"
#include "game/core/game_logger.h"
#include "game/core/sound/sounds.h"
#include "game/core/wallet/currencies_bar_controller.h"
#include "game/core/wallet/currencies_controller.h"

namespace cinder {
namespace {

constexpr Seconds HangTime = 0.3F;
constexpr Seconds FlightTime = 0.6F;
constexpr int MostCounted = 16;  // up to here a cloud has an icon for each piece
constexpr int MostIcons = 23;
constexpr float FragmentScale = 1.5F;

}  // namespace

// Tries the bar's counter, then the anchor for this id, and falls back to the origin. Fragments
// skip the bar.
Vec2 UIFlyTargets::GetWorldPos(FlyTargetId id) const {
  // The bar's own counter when it shows this currency; the anchor otherwise, where the currency can be found.
  const CurrenciesController* wallet = CurrenciesController::Instance;
  const CurrenciesBarController* bar = wallet != nullptr ? wallet->Bar() : nullptr;
  if (bar != nullptr && id != FlyTargetId::Fragments) {
    const CurrencyType shown = id == FlyTargetId::Premium  ? CurrencyType::Premium
                               : id == FlyTargetId::Energy ? CurrencyType::Energy
                                                           : CurrencyType::Coin;
    if (const Object* counter = bar->CounterShowing(shown)) return counter->WorldRect().Centre();
  }
  const auto anchor = targets.find(id);
  return anchor != targets.end() && anchor->second ? anchor->second->WorldRect().Centre() : Vec2{0};
}

void RewardParticle::Describe(Fields& fields) { fields.Required("_ps", _ps); }

void RewardParticle::SetBurstCount(int count) {
  // Only the first burst is changed; a system without bursts is left alone.
  if (!_ps->Settings().bursts.empty()) _ps->Settings().bursts[0].count = count;
}

void RewardParticle::SetParticleScale(float scale) {
  GetObject().SetLocalScale(scale);
  FloatRange& size = _ps->Settings().size;
  // Multiplies the sizes in place, so call it once per cloud: 1.5 applied twice would give 2.25.
  size = {size.min * scale, size.max * scale};
}

void RewardParticle::Init(const Sprite* icon, int amount, FlyTargetId target, std::function<void(int)> onArrive) {
  _amount = amount;
  _target = target;
  _onArrive = std::move(onArrive);
  // Set before Play, so the burst already uses this icon. A null icon keeps the prefab's own
  // sprites.
  if (icon != nullptr) _ps->Settings().sprites = {icon};
  _ps->Play();
  // The unscaled clock lets the hang run out even while game time is slowed or stopped.
  After(
      this, HangTime, [this] { FlyToTarget(); }, Clock::Unscaled);
}

void RewardParticle::FlyToTarget() {
  // The target is looked up when the flight starts, not at Init, so a counter that moved or
  // appeared during the hang is taken into account.
  TweenPosition(GetObject(), UIFlyTargets::Instance->GetWorldPos(_target), FlightTime)
      .SetEase(Ease::InQuad)
      .OnComplete([this] {
        // The callback comes before Destroy because it and the amount are members of the object
        // being destroyed.
        _onArrive(_amount);
        GetObject().Destroy();
      });
}

void RewardFlySpawner::Spawn(const Sprite* icon, int amount, Vec2 from, FlyTargetId target,
                             std::function<void(int)> onAdd) {
  // An amount of 10 gives 10 icons and 16 gives 16, while 500 gives a random number from 16 to 23.
  // The draw uses the cosmetic generator, apart from the game one behind IntRange.
  const int burstCount = amount <= MostCounted ? amount : Random::Cosmetic().Range(MostCounted, MostIcons + 1);
  auto& cloud = Instantiate<RewardParticle>(*particlePrefab, &GetObject(), from);
  cloud.SetBurstCount(burstCount);
  cloud.SetParticleScale(target == FlyTargetId::Fragments ? FragmentScale : 1);
  cloud.Init(icon, amount, target, [onAdd = std::move(onAdd)](int landed) {
    if (onAdd) onAdd(landed);
  });
  AudioControllerSoundExtensions::Play(SoundEffectType::Reward, AudioController::uiVolume, /*randomPitch=*/true);
  GameLogger::Log("[RewardFlySpawner] Spawn called — icon='{}', amount={}, burstCount={}",
                  icon != nullptr ? icon->name : "null", amount, burstCount);
}

}  // namespace cinder
