/*
 * Lends the effect of an item's cards to the stats of its neighbours, and takes it back again.
 * ApplyCard asks BoostOf for a share, and ApplyAdjacentEffect then adds a modifier to each
 * neighbour that qualifies and records it in `_boosts`. RemoveCard and OnRemoved undo what that
 * list records without searching the grid again, so it does not matter if the neighbours have
 * changed since. OilItem and ToolboxItem supply the shares and do their own mending in Restore.
 */
#include "game/combat/support/boosting_items.h"

#include "game/core/game_logger.h"
#include "game/garage/drag/drag_item.h"
#include "game/garage/grid/inventory_grid_system.h"
#include "game/garage/inventory_system.h"
#include "game/train/train_player.h"
#include "game/vitals/health_component.h"

namespace cinder {

void BoostingItem::OnRemoved() {
  SupportItem::OnRemoved();
  // An item that is merged away hears no more of its cards, so this is its last chance to undo them.
  for (const Boost& boost : _boosts) TakeBack(boost);
  _boosts.clear();
}

void BoostingItem::ApplyCard(const CardConfig& card) {
  SupportItem::ApplyCard(card);
  const auto share = BoostOf(card.CustomEffect());
  // An effect that is not this item's yields no share, and an item off the grid has no neighbours
  // to boost. In both cases the card still has its ordinary effect through the base call.
  if (share && IsPlaced()) ApplyAdjacentEffect(card, *share);
}

void BoostingItem::RemoveCard(const CardConfig& card) {
  SupportItem::RemoveCard(card);
  // The modifiers are taken back before the erase below, because the entries it destroys hold what
  // TakeBack needs.
  for (const Boost& boost : _boosts) {
    if (boost.card == &card) TakeBack(boost);
  }
  if (std::erase_if(_boosts, [&](const Boost& boost) { return boost.card == &card; }) > 0) {
    GameLogger::Log("{}: Эффект карты {} снят с соседей.", _logName, card.DisplayName());
  }
}

void BoostingItem::ApplyAdjacentEffect(const CardConfig& card, float share) {
  const auto* dragItem = GetObject().Get<DragItem>();
  if (dragItem == nullptr) {
    GameLogger::LogWarning("{}: Не найден компонент DragItem.", _logName);
    return;
  }
  const size_t before = _boosts.size();
  for (ActiveItemBase* neighbour : InventorySystem::Instance->GridSystem().GetAdjacentActiveItems(*dragItem)) {
    Stat* stat = neighbour->FindStat(_boostedStat);
    // The card's effect is the origin of the modifier, so a neighbour already boosted by that
    // effect is passed over, even if another item gave it. Such a neighbour gets no entry in
    // `_boosts`, and this item will not undo a boost it did not give.
    if (stat == nullptr || !Benefits(neighbour->GetItem().Data()) || stat->HasModifierWithOrigin(card.CustomEffect()))
      continue;
    _boosts.push_back({&card, neighbour, StatModifier(share, StatModType::Percent, card.CustomEffect())});
    stat->AddModifier(_boosts.back().modifier);
  }
  GameLogger::Log("{}: Карта {} применена к соседям: {}.", _logName, card.DisplayName(), _boosts.size() - before);
}

void BoostingItem::TakeBack(const Boost& boost) const {
  // The neighbour may be gone by now, and then there is nothing to undo. Otherwise the stat is
  // expected to be there, as it was found when the boost was recorded.
  if (boost.neighbour) boost.neighbour->Stats().at(_boostedStat).RemoveModifier(boost.modifier);
}

void OilItem::OnCreate() {
  BoostingItem::OnCreate();
  AddStat(StatType::HealthRegen, GetItem().EffectiveRegen());
}

bool OilItem::Restore() {
  // The cast drops the fraction, so 7.9 heals 7.
  return TrainPlayer::Instance->RestoreHealth(static_cast<int>(StatValue(StatType::HealthRegen)));
}

std::optional<float> OilItem::BoostOf(CardEffectType effect) const {
  if (effect == CardEffectType::FuelJug_Adjacent20) return 0.2F;
  if (effect == CardEffectType::FuelJug_Adjacent30) return 0.3F;
  return std::nullopt;
}

bool OilItem::Benefits(const ItemData& neighbour) const {
  return BoostingItem::Benefits(neighbour) && neighbour.GetElementType() == ElementType::Elemental;
}

void ToolboxItem::OnCreate() {
  BoostingItem::OnCreate();
  AddStat(StatType::ArmorRegen, GetItem().EffectiveRegen());
}

bool ToolboxItem::Restore() {
  return TrainPlayer::Instance->Health().RestoreShield(std::trunc(StatValue(StatType::ArmorRegen)));
}

std::optional<float> ToolboxItem::BoostOf(CardEffectType effect) const {
  // Negative, because the boosted stat is a cooldown here and a smaller one is better.
  if (effect == CardEffectType::Toolbox_Adjacent20) return -0.2F;
  if (effect == CardEffectType::Toolbox_Adjacent30) return -0.3F;
  return std::nullopt;
}

}  // namespace cinder
