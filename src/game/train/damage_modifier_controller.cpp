/*
 * Holds two listeners that register with the card manager. One keeps the boss-damage cards in
 * force and works out their bonus on request; the other only says which card it accepts.
 */
#include "game/train/damage_modifier_controller.h"

#include "game/cards/card_manager.h"
#include "game/core/game_logger.h"

namespace cinder {
namespace {

struct BossBonus {
  CardEffectType effect;
  float bonus;
};

constexpr BossBonus BossBonuses[] = {
    {CardEffectType::BossDamage25, 0.25F}, {CardEffectType::BossDamage50, 0.5F}, {CardEffectType::BossDamage100, 1}};

}  // namespace

void DamageModifierController::Initialize() { CardManager::Instance->RegisterListener(this); }

float DamageModifierController::BossDamageBonus() const {
  float sum = 0;
  // Bonuses add up and do not multiply: two 25 % cards and one 50 % card give 2 × 0.25 + 0.5 = 1,
  // which is double damage.
  for (const BossBonus& each : BossBonuses) sum += each.bonus * static_cast<float>(_appliedCards.Count(each.effect));
  return sum;
}

bool DamageModifierController::CanAcceptCard(const CardConfig& card) const {
  // Uses the same table as the sum, so an accepted card always has a bonus there.
  return std::ranges::count(BossBonuses, card.CustomEffect(), &BossBonus::effect) > 0;
}

void DamageModifierController::ApplyCard(const CardConfig& card) {
  _appliedCards.Apply(card);
  LogBonus();
}

void DamageModifierController::RemoveCard(const CardConfig& card) {
  _appliedCards.Remove(card);
  LogBonus();
}

void DamageModifierController::LogBonus() const {
  GameLogger::Log("DamageModifierController: BossDamageBonus={:.0f} %", BossDamageBonus() * 100);
}

void EquipInBagWeaponAtkBonusController::OnStart() {
  // Unlike the controller above, this one tolerates a missing card manager.
  if (CardManager::Instance) CardManager::Instance->RegisterListener(this);
}

bool EquipInBagWeaponAtkBonusController::CanAcceptCard(const CardConfig& card) const {
  return card.CustomEffect() == CardEffectType::WeaponAtk_PerEquipInBag;
}

}  // namespace cinder
