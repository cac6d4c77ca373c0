/*
 * Fires explosive bolts and plays the reloading of the launcher between shots. Fire starts the
 * animation and the sound, then SpawnArrow takes a bolt from the pool and sets it up from the
 * item's stats and cards. The animation lives in `_spin`, and ShowLoaded ends it and restores the
 * loaded look, both on a reset and before each new spin. OnCreate has to run first, as it records
 * the resting place of the displayed bolt.
 */
#include "game/combat/weapons/bolt_lancer_item.h"

#include "game/combat/projectiles/exploding_bullets.h"
#include "game/core/game_logger.h"

namespace cinder {

namespace {

constexpr float QuickFuseMultiplier = 0.5F;
constexpr Vec2 BoltDraw{0.25F, 0};  // how far ahead of its place a new bolt is laid

}  // namespace

void BoltLancerItem::Describe(Fields& fields) {
  BallisticTurretItem::Describe(fields);
  fields.Required("boltSpawnPoint", muzzle);
  fields("bulletLifeTime", bulletLifeTime);
  fields.Required("mechanismTransform", mechanismTransform);
  fields.Required("boltDisplay", boltDisplay);
  fields("shotRotationRounds", shotRotationRounds);
  fields("fastSpinDuration", fastSpinDuration);
}

void BoltLancerItem::OnCreate() {
  BallisticTurretItem::OnCreate();
  // Upgrades and merging do not scale it: each merge level has a base value of its own.
  AddStat(StatType::Attack, GetItem().Data().BaseValue());
  _initialBoltLocalPos = boltDisplay->LocalPosition();
}

void BoltLancerItem::ResetState() {
  BallisticTurretItem::ResetState();
  ShowLoaded();
}

void BoltLancerItem::Fire(Vec2 launchVelocity) {
  PlaySpinAnimation();
  PlayShotSound(SoundEffectType::BoltLancerShot);
  SpawnArrow(launchVelocity);
}

void BoltLancerItem::SpawnArrow(Vec2 launchVelocity) {
  auto* bolt = TakeBullet<ArrowBullet>(muzzle->Position());
  if (bolt == nullptr) {
    GameLogger::LogWarning("BoltLancerItem: не удалось получить пулю из пула!");
    return;
  }
  bolt->Initialize(launchVelocity, projectileSpeed, RoundToInt(Attack()), BulletOwner::Player, false);
  // The card halves the lifetime, so 4 seconds become 2.
  bolt->SetLifetime(bulletLifeTime * (Cards().Has(CardEffectType::BoltLancer_QuickFuse) ? QuickFuseMultiplier : 1));
  // Set on every shot, to false as well, so that a bolt reused from the pool does not keep the
  // answer of an earlier one.
  bolt->ExplodeDoubleDamage = Cards().Has(CardEffectType::BoltLancer_DeadlyBlast);
}

void BoltLancerItem::PlaySpinAnimation() {
  ShowLoaded();
  boltDisplay->SetActive(false);
  // The rest of the cooldown goes to winding back: with a cooldown of 3 and a fast spin of 0.5 it
  // takes 2.5, and the bolt is in place as the cooldown ends. If the cooldown is shorter than the
  // spin, this is 0 rather than negative.
  const Seconds winding = std::max(Cooldown() - fastSpinDuration, 0.F);
  _spin = Sequence(this)
              .Append(TweenLocalRotation(*mechanismTransform, -360 * shotRotationRounds, fastSpinDuration)
                          .SetEase(Ease::Linear))
              .AppendCallback([this] {
                // The new bolt is placed while still hidden, then drawn back to its resting place
                // as the mechanism unwinds.
                boltDisplay->SetLocalPosition(_initialBoltLocalPos + BoltDraw);
                boltDisplay->SetActive(true);
              })
              .Append(TweenLocalRotation(*mechanismTransform, 0, winding).SetEase(Ease::Linear))
              .Join(TweenLocalPosition(*boltDisplay, _initialBoltLocalPos, winding).SetEase(Ease::Linear));
}

void BoltLancerItem::ShowLoaded() {
  // Stopped first, or the running tweens would overwrite the values set below and the callback
  // could still move the bolt.
  _spin.Kill();
  mechanismTransform->SetLocalRotation(0);
  boltDisplay->SetLocalPosition(_initialBoltLocalPos);
  boltDisplay->SetActive(true);
}

}  // namespace cinder
