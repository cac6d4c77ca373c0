/*
 * Runs the cooldown of an acting item and keeps the cards that change its stats. `UpdateItem` adds
 * up frame time and calls the kind's `PerformAction` when the wait is over; the result decides how
 * long the next wait is. Cards arrive through the card manager while the component is enabled, and
 * `ApplyCard` sends them either to the stats they modify or to the attack bonus that counts items.
 */
#include "game/garage/behaviour/active_item_base.h"

#include "game/cards/card_manager.h"
#include "game/core/game_logger.h"
#include "game/garage/inventory_system.h"

namespace cinder {

void ActiveItemBase::Describe(Fields& fields) {
  fields.Required("item", item);
  fields("showDebugStats", showDebugStats);
}

// The `AttackSpeed` stat holds the cooldown in seconds, so a lower value means faster action.
void ActiveItemBase::OnCreate() { AddStat(StatType::AttackSpeed, item->Data().BaseCooldown()); }

void ActiveItemBase::OnEnable() {
  if (CardManager::Instance) CardManager::Instance->RegisterListener(this);
}

void ActiveItemBase::OnDisable() {
  if (CardManager::Instance) CardManager::Instance->UnregisterListener(this);
}

void ActiveItemBase::UpdateItem(Seconds deltaTime) {
  if (!IsActiveAndEnabled()) return;
  _cooldownTimer += deltaTime;
  const Seconds cooldown = StatValue(StatType::AttackSpeed);
  // With a cooldown of 2 s, a success is followed by a 2 s wait and a failure by 0.5 s. A cooldown
  // of 0.3 s is shorter than the retry limit and holds in both cases.
  if (_cooldownTimer < (_lastActionSucceeded ? cooldown : std::min(cooldown, MinCooldown))) return;

  if (showDebugStats) LogStats();
  _lastActionSucceeded = PerformAction();
  // Time beyond the cooldown is dropped, so one call performs at most one action, even after a
  // long frame.
  _cooldownTimer = 0;
}

void ActiveItemBase::ResetState() {
  _cooldownTimer = 0;
  // Counting as a failure makes the first action after a reset come within `MinCooldown` instead
  // of a full cooldown.
  _lastActionSucceeded = false;
}

bool ActiveItemBase::CanAcceptCard(const CardConfig& card) const {
  if (card.CustomEffect() == CardEffectType::WeaponAtk_PerEquipInBag) return true;
  // For an item-specific card the type alone decides, even if the item has a stat that the card
  // modifies.
  if (card.Category() == CardCategory::ItemSpecific) return card.TargetItemType() == item->Type();
  return std::ranges::any_of(card.StatModifiers(),
                             [this](const StatModifierData& bonus) { return _stats.contains(bonus.StatType); });
}

void ActiveItemBase::ApplyCard(const CardConfig& card) {
  Stat* attack = FindStat(StatType::Attack);
  if (attack != nullptr && card.CustomEffect() == CardEffectType::WeaponAtk_PerEquipInBag) {
    ApplyPerItemAttackBonus(card, *attack);
  } else {
    _appliedCards.Apply(card, _stats);
  }
}

// The items are counted at this moment, so a later change on the grid shows only when the card is
// applied again. If `BonusPerEquip` were 0.1, five items would give 0.5.
void ActiveItemBase::ApplyPerItemAttackBonus(const CardConfig& card, Stat& attack) {
  const int items = InventorySystem::Instance->ItemTracker().GetItemsInInventory();
  const float bonus = static_cast<float>(items) * BonusPerEquip;
  // Taking the card off first makes a repeated application replace the old bonus rather than add
  // to it.
  _appliedCards.Remove(card);
  _appliedCards.Apply(card);
  _appliedCards.AddModifier(card, attack, StatModifier(bonus, StatModType::Percent, card.CustomEffect()));
}

void ActiveItemBase::LogStats() const {
  std::string line;
  for (const auto& [type, stat] : _stats) line += fmt::format("{}: {} | ", type, stat.Value());
  GameLogger::Log(line);
}

}  // namespace cinder
