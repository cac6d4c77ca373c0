/*
 * Fires salvos of up to three rockets, with a target chosen at random for each. PerformAction
 * starts the salvo as a routine; the routine finds a target and calls FireRocket, which settles
 * the hit, launches the rocket and plays the effects. The _rocketBeenLaunched flag carries the
 * outcome from the routine back to PerformAction. The shot count runs on from salvo to salvo until
 * ResetState, so critical rockets need not fall at the same place in each.
 */
#include "game/combat/weapons/rocket_launcher_item.h"

#include "engine/render/drawables/particle_system.h"
#include "engine/time/tween.h"
#include "game/combat/projectiles/shootable_bullets.h"
#include "game/combat/targeting/turret_utility.h"
#include "game/core/game_logger.h"
#include "game/core/sound/sounds.h"

namespace cinder {

void RocketLauncherItem::Describe(Fields& fields) {
  WeaponItem::Describe(fields);
  fields.Required("launcherBarrel", launcherBarrel);
  fields("rocketUpSpeed", rocketUpSpeed);
  fields("rocketDownSpeed", rocketDownSpeed);
  fields("explosionRadius", explosionRadius);
  fields.Required("rocketSprite", rocketSprite);
  fields.Required("recoilTransform", recoilTransform);
  fields("recoilPosOffset", recoilPosOffset);
  fields("targetScaleY", targetScaleY);
  fields("recoilPositionCurve", recoilPositionCurve);
  fields("recoilScaleCurve", recoilScaleCurve);
  fields("shotDelay", shotDelay);
  fields("recoilAnimationDuration", recoilAnimationDuration);
  fields("muzzleParticle", muzzleParticle);
  fields("baseCritThreshold", baseCritThreshold);
}

void RocketLauncherItem::OnCreate() {
  WeaponItem::OnCreate();
  AddStat(StatType::CritDamage, BaseCritDamage);
  _initialRecoilPos = recoilTransform->LocalPosition();
  _initialRecoilScale = recoilTransform->LocalScale();
}

void RocketLauncherItem::ResetState() {
  WeaponItem::ResetState();
  _salvo = {};  // forgotten, not stopped: a salvo under way fires the rest of its rockets
  _rocketShotCount = 0;
  ShowLoaded();
}

bool RocketLauncherItem::PerformAction() {
  if (_salvo.IsRunning()) return true;
  // Cleared before the routine starts, since the flag is read straight after the routine's first
  // stretch, up to its first wait.
  _rocketBeenLaunched = false;
  _salvo = FireRocketSequence();
  return _rocketBeenLaunched;
}

Routine RocketLauncherItem::FireRocketSequence() {
  constexpr int RocketsPerSalvo = 3;
  for (int i = 0; i < RocketsPerSalvo; ++i) {
    if (i > 0) co_await Wait(shotDelay);
    // A rocket without a target is skipped and its turn is lost; the later ones still search for
    // themselves.
    if (const auto* target =
            TurretUtility::FindRandomTarget(launcherBarrel->Position(), Range(), TurretUtility::SearchShape::Square)) {
      FireRocket(target->CenterPosition());
      _rocketBeenLaunched = true;
    }
  }
}

void RocketLauncherItem::FireRocket(Vec2 target) {
  // Counted before the pool is asked, so a rocket it fails to give still moves the critical count
  // on.
  const Hit hit = NextHit();
  auto* rocket = TakeBullet<RocketBullet>(launcherBarrel->Position());
  if (rocket == nullptr) {
    GameLogger::LogWarning("Не удалось получить пулю из пула для RocketBullet.");
    return;
  }
  rocket->Initialize({0, 1}, rocketUpSpeed, hit.damage, BulletOwner::Player, hit.isCritical);
  rocket->InitializeRocketBullet(target, rocketUpSpeed, rocketDownSpeed, explosionRadius);

  PlayRecoilAnimation();
  if (muzzleParticle) muzzleParticle->Play();
  AudioControllerSoundExtensions::Play(SoundEffectType::RocketLaunch, AudioController::uiVolume);
}

WeaponItem::Hit RocketLauncherItem::NextHit() {
  // Never below 1, as a remainder by 0 is undefined. With the guaranteed-hit card and a base of 3,
  // one reducing card makes every second rocket critical, and two or more make every rocket so.
  const int threshold = std::max(baseCritThreshold - Cards().Count(CardEffectType::Rocket_ReduceCriticalThreshold), 1);
  ++_rocketShotCount;
  const bool isCritical =
      Cards().Has(CardEffectType::Rocket_GuaranteedCriticalHit) && _rocketShotCount % threshold == 0;
  return {RoundToInt(isCritical ? Attack() * StatValue(StatType::CritDamage) : Attack()), isCritical};
}

void RocketLauncherItem::PlayRecoilAnimation() {
  // Starts from the rest pose, so recoils do not build on each other. It also shows the sprite, so
  // hiding has to follow.
  ShowLoaded();
  rocketSprite->SetActive(false);
  const Seconds duration = std::min(recoilAnimationDuration, shotDelay);
  TweenLocalY(*recoilTransform, _initialRecoilPos.y + recoilPosOffset, duration).SetEase(recoilPositionCurve);
  TweenScale(*recoilTransform, {_initialRecoilScale.x, targetScaleY}, duration)
      .SetEase(recoilScaleCurve)
      .OnComplete([this] { rocketSprite->SetActive(true); });
}

void RocketLauncherItem::ShowLoaded() {
  KillTweens(recoilTransform);
  recoilTransform->SetLocalPosition(_initialRecoilPos);
  recoilTransform->SetLocalScale(_initialRecoilScale);
  rocketSprite->SetActive(true);
}

}  // namespace cinder
