/*
 * Lets a money bag add its value to the raid's mission reward while it is on the grid. The
 * modifier added is kept in the item, so that `OnRemoved` can take the same one off again.
 */
#include "game/garage/behaviour/passive_items.h"

#include "game/core/game_logger.h"
#include "game/items/raid_context.h"

namespace cinder {
namespace {

// Looked up anew at each call; null when the raid has no economy or the economy lacks the stat.
Stat* MissionReward() {
  const Ref<IStatHolder>& economy = RaidContext::Get().economy;
  return economy ? economy->FindStat(StatType::MissionReward) : nullptr;
}

}  // namespace

void PassiveItemBase::Describe(Fields& fields) { fields.Required("item", item); }

void MoneyBagItem::OnAdded() {
  Stat* reward = MissionReward();
  // Returning before the modifier is stored leaves `OnRemoved` with nothing to take off.
  if (reward == nullptr) {
    GameLogger::LogWarning("MoneyBagItem: Не найден RaidEconomyController или StatType.MissionReward отсутствует.");
    return;
  }
  const StatModifier& bonus = _bonusModifier.emplace(GetItem().EffectiveValue(), StatModType::Flat);
  reward->AddModifier(bonus);
  GameLogger::Log("MoneyBagItem: Добавлен бонус {} к стату MissionReward.", bonus.Value);
}

void MoneyBagItem::OnRemoved() {
  if (Stat* reward = MissionReward(); reward != nullptr && _bonusModifier) {
    reward->RemoveModifier(*_bonusModifier);
    GameLogger::Log("MoneyBagItem: Бонус снят с MissionReward.");
  }
  // Cleared even if the stat is gone, so that a later removal finds no leftover bonus.
  _bonusModifier.reset();
}

}  // namespace cinder
