/*
 * Two support items that restore the train, each through the Restore call that SupportItem makes
 * when the item acts. NitroMedItem heals a share of the maximum health and uses a timer as the
 * flag for a spell of stronger healing. ReactoPulseItem chooses between health and shield from the
 * state of the train before it heals.
 */
#include "game/combat/support/healing_items.h"

#include "game/train/train_player.h"
#include "game/vitals/health_component.h"

namespace cinder {

namespace {

constexpr float FirstAidBaseMultiplier = 2;
constexpr float FirstAidExtraMultiplier = 0.2F;
constexpr Seconds FirstAidDuration = 4;
constexpr float LowHpThreshold = 0.15F;  // of the maximum health

}  // namespace

void NitroMedItem::OnCreate() {
  SupportItem::OnCreate();
  AddStat(StatType::HealthRegen, GetItem().EffectiveRegen());
}

void NitroMedItem::ResetState() {
  SupportItem::ResetState();
  // Otherwise a spell of first aid would outlast the reset.
  _firstAid.Cancel();
}

bool NitroMedItem::Restore() {
  TrainPlayer& train = *TrainPlayer::Instance;
  const HealthComponent& health = train.Health();
  // With a regen of 5 and a maximum health of 200 this heals 10; during first aid 20, or 22 with
  // the boost card. The result is raised to at least 1, so a small share is not rounded away.
  const float share = StatValue(StatType::HealthRegen) / 100 * FirstAidFactor();
  if (!train.RestoreHealth(std::max(RoundToInt(share * health.MaxHealth()), 1))) return false;

  // Health is read after the heal. With a maximum of 200, first aid starts only if the train is
  // still below 30, and it strengthens the heals that follow, not this one. A running spell is not
  // extended.
  const bool isLow = health.CurrentHealth() < LowHpThreshold * health.MaxHealth();
  if (isLow && !_firstAid.IsPending() && Cards().Has(CardEffectType::NitroMed_FirstAidConditionalRegen)) {
    // The callback is empty because only the pending state of the timer matters.
    _firstAid = After(this, FirstAidDuration, [] {});
  }
  return true;
}

float NitroMedItem::FirstAidFactor() const {
  if (!_firstAid.IsPending()) return 1;
  return FirstAidBaseMultiplier + (Cards().Has(CardEffectType::NitroMed_FirstAidBoost) ? FirstAidExtraMultiplier : 0);
}

void ReactoPulseItem::OnCreate() {
  SupportItem::OnCreate();
  AddStat(StatType::HealthRegen, GetItem().EffectiveRegen());
  AddStat(StatType::ArmorRegen, GetItem().EffectiveRegen());
}

bool ReactoPulseItem::Restore() {
  TrainPlayer& train = *TrainPlayer::Instance;
  HealthComponent& health = train.Health();
  // Taken before healing, so without the card a heal that fills the health does not also charge
  // the shield in the same action.
  const bool isHurt = health.CurrentHealth() < health.MaxHealth();
  const bool mayCharge = !isHurt || Cards().Has(CardEffectType::Reactopulse_SimultaneousRegen);
  const bool healed = isHurt && train.RestoreHealth(RoundToInt(StatValue(StatType::HealthRegen)));
  // Kept apart from the heal, since joining the two calls with `||` would skip the charge whenever
  // the heal succeeded.
  const bool charged = mayCharge && health.RestoreShield(StatValue(StatType::ArmorRegen));
  return healed || charged;
}

}  // namespace cinder
