/*
 * Ties a support item to the train's maximum health and runs its restoring action. OnCreate adds
 * the `Health` stat, OnAdded turns it into a bonus on the train, and OnRemoved withdraws that. In
 * between, a card that changes the stat updates the bonus through FollowHealth. PerformAction
 * leaves the mending to the derived class's Restore and plays the pulse only if that did
 * something.
 */
#include "game/combat/support/support_item.h"

#include "engine/content/fields.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/time/tween.h"
#include "game/train/player_stats_controller.h"
#include "game/train/train_player.h"

namespace cinder {

void SupportItem::Describe(Fields& fields) {
  ActiveItemBase::Describe(fields);
  fields.Required("animationTransform", animationTransform);
  fields("scaleCurve", scaleCurve);
  fields("scaleMultiplier", scaleMultiplier);
  fields("scaleAnimationDuration", scaleAnimationDuration);
  fields("restoreParticle", restoreParticle);
}

void SupportItem::OnCreate() {
  ActiveItemBase::OnCreate();
  AddStat(StatType::Health, GetItem().EffectiveValue());
}

void SupportItem::OnAdded() {
  _isPlaced = true;
  TrainPlayer::Instance->StatsController().ApplyItemBonus(*this, GetStatModifierData());
}

void SupportItem::OnRemoved() {
  _isPlaced = false;
  TrainPlayer::Instance->StatsController().RemoveItemBonus(*this);
}

void SupportItem::ApplyCard(const CardConfig& card) {
  // Read before the base call, which may change the stat; FollowHealth compares the two values.
  const float health = StatValue(StatType::Health);
  ActiveItemBase::ApplyCard(card);
  FollowHealth(health);
}

void SupportItem::RemoveCard(const CardConfig& card) {
  const float health = StatValue(StatType::Health);
  ActiveItemBase::RemoveCard(card);
  FollowHealth(health);
}

StatModifierData SupportItem::GetStatModifierData() const {
  return {StatType::Health, StatValue(StatType::Health), StatModType::Flat};
}

void SupportItem::FollowHealth(float healthBefore) {
  // An item off the grid has no bonus to update. OnAdded will read the stat as it stands then.
  if (!_isPlaced || StatValue(StatType::Health) == healthBefore) return;
  TrainPlayer::Instance->StatsController().UpdateHealthBonus(*this, GetStatModifierData());
}

bool SupportItem::PerformAction() {
  // A false result tells the caller that nothing was mended, and no animation plays.
  if (!Restore()) return false;
  PlayRestoreAnimation();
  return true;
}

void SupportItem::PlayRestoreAnimation() {
  // A pulse still running is stopped and the scale put back to 1, so that a quick second pulse
  // does not start from a half-grown size.
  KillTweens(animationTransform);
  animationTransform->SetLocalScale(1.F);
  TweenScale(*animationTransform, Vec2{scaleMultiplier}, scaleAnimationDuration).SetEase(scaleCurve);
  if (restoreParticle) restoreParticle->Play();
}

}  // namespace cinder
