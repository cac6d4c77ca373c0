/*
 * Throws bouncing balls whenever a target is in range, without aiming at it. PerformAction only
 * starts a sequence: the arm swings, SpawnPitcherBullets releases the balls and hides the
 * displayed one, the arm swings back, and a new ball drops into place. The number of balls, their
 * damage and their bounces are thus settled at the release, not at the start of the attack.
 */
#include "game/combat/weapons/pitcher_item.h"

#include "game/combat/projectiles/plain_bullets.h"
#include "game/combat/targeting/turret_utility.h"
#include "game/core/game_logger.h"

namespace cinder {

void PitcherItem::Describe(Fields& fields) {
  WeaponItem::Describe(fields);
  fields.Required("rotationTransform", rotationTransform);
  fields.Required("bulletDisplay", bulletDisplay);
  fields("rotationAnimationDuration", rotationAnimationDuration);
  fields("targetRotationAngle", targetRotationAngle);
  fields("bounceCount", bounceCount);
  fields("horizontalSpeed", horizontalSpeed);
  fields("initialVerticalSpeed", initialVerticalSpeed);
  fields("reloadDropHeight", reloadDropHeight);
  fields("reloadAnimationDuration", reloadAnimationDuration);
  fields("bulletVerticalSpacing", bulletVerticalSpacing);
}

void PitcherItem::OnCreate() {
  WeaponItem::OnCreate();
  _bulletDisplayInitialLocalPos = bulletDisplay->LocalPosition();
}

void PitcherItem::ResetState() {
  WeaponItem::ResetState();
  _attackCounter = 0;
  // The sequence goes first, or its tweens and callbacks would undo the pose set below.
  _throw.Kill();
  rotationTransform->SetLocalRotation(0);
  ShowBall(0);
}

void PitcherItem::ApplyCard(const CardConfig& card) {
  WeaponItem::ApplyCard(card);
  // Counting from 0 makes the first throw after the card a plain one and the second the larger.
  if (card.CustomEffect() == CardEffectType::Pitcher_ConditionalDouble) _attackCounter = 0;
}

bool PitcherItem::PerformAction() {
  if (TurretUtility::FindRandomTarget(Position(), Range(), TurretUtility::SearchShape::Square) == nullptr) return false;
  // With the default durations a throw takes 0.5 + 0.5 + 0.4 = 1.4 s, and one still under way is
  // cut short here.
  _throw.Kill();
  _throw = Sequence(this)
               .Append(TweenLocalRotation(*rotationTransform, targetRotationAngle, rotationAnimationDuration)
                           .SetEase(Ease::InSine))
               .AppendCallback([this] { SpawnPitcherBullets(); })
               .Append(TweenLocalRotation(*rotationTransform, 0, rotationAnimationDuration).SetEase(Ease::InQuad))
               .AppendCallback([this] { ShowBall(reloadDropHeight); })
               .Append(TweenLocalPosition(*bulletDisplay, _bulletDisplayInitialLocalPos, reloadAnimationDuration)
                           .SetEase(Ease::OutBounce));
  return true;
}

int PitcherItem::BallsForNextThrow() {
  const int balls = Cards().Has(CardEffectType::Pitcher_DoubleShot) ? 2 : 1;
  // The count moves on only with the card, as && stops before it otherwise. With both cards the
  // throws give 2, 3, 2, 3 balls.
  const bool oneMore = Cards().Has(CardEffectType::Pitcher_ConditionalDouble) && ++_attackCounter % 2 == 0;
  return oneMore ? balls + 1 : balls;
}

void PitcherItem::SpawnPitcherBullets() {
  constexpr int BouncesPerCard = 2;
  const int bounces = bounceCount + BouncesPerCard * Cards().Count(CardEffectType::Pitcher_BounceIncrease);
  const int count = BallsForNextThrow();
  bulletDisplay->SetActive(false);
  PlayShotSound(SoundEffectType::Pitcher);

  for (int i = 0; i < count; ++i) {
    // Centres the column on the displayed ball: three balls at a spacing of 0.75 stand at -0.75, 0
    // and 0.75, two at -0.375 and 0.375.
    const float lift = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * bulletVerticalSpacing;
    if (auto* ball = TakeBullet<BouncingBullet>(bulletDisplay->Position() + Vec2{0, lift})) {
      ball->InitializeBouncingBullet(bounces, horizontalSpeed, initialVerticalSpeed, RoundToInt(Attack()),
                                     BulletOwner::Player, false);
    } else {
      GameLogger::LogWarning("PitcherItem: не удалось получить BouncingBullet из пула.");
    }
  }
}

void PitcherItem::ShowBall(float height) {
  bulletDisplay->SetLocalPosition(_bulletDisplayInitialLocalPos + Vec2{0, height});
  bulletDisplay->SetActive(true);
}

}  // namespace cinder
