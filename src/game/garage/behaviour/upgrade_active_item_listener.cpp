/*
 * Answers the upgrade card by replacing one random item on the grid with the same type one merge
 * level higher. `ApplyCard` picks among the items below their top level, `Upgrade` swaps the
 * object through the drag-and-drop controller, and `HandOverCards` gives the owned cards to the
 * new item and renews effects on its neighbours. `Initialize` must come first, as it supplies
 * everything the other steps use.
 */
#include "game/garage/behaviour/upgrade_active_item_listener.h"

#include "game/cards/card_manager.h"
#include "game/core/game_logger.h"
#include "game/garage/behaviour/active_item_system.h"
#include "game/garage/drag/drag_and_drop_controller.h"
#include "game/items/item_config_group.h"

namespace cinder {
namespace {

// Removing first keeps a listener that already holds the card, as a neighbour may, from getting it
// twice. A card it no longer accepts stays off.
void ApplyAfresh(const CardConfig& card, ICardListener& listener) {
  listener.RemoveCard(card);
  if (listener.CanAcceptCard(card)) listener.ApplyCard(card);
}

}  // namespace

void UpgradeActiveItemListener::Initialize(ActiveItemSystem& activeItemSystem, const ItemConfigGroup& itemConfigGroup,
                                           DragAndDropController& dragAndDropController) {
  _activeItemSystem = activeItemSystem;
  _itemConfigGroup = &itemConfigGroup;
  _dragAndDropController = dragAndDropController;
  // Registered last, when the references that `ApplyCard` needs are in place.
  CardManager::Instance->RegisterListener(this);
}

bool UpgradeActiveItemListener::CanAcceptCard(const CardConfig& card) const {
  return card.CustomEffect() == CardEffectType::UpgradeActiveItem;
}

void UpgradeActiveItemListener::ApplyCard(const CardConfig& /*card*/) {
  // A copy, so that dropping the items at their top level does not take them out of the system's
  // own list.
  auto candidates = _activeItemSystem->GetActiveItems();
  std::erase_if(candidates, [this](const Ref<ActiveItemBase>& part) {
    return part->GetItem().MergeLevel() >= _itemConfigGroup->GetMaxLevel(part->GetItem().Type());
  });
  // If every item is at its top level, the card does nothing.
  if (!candidates.empty()) Upgrade(*Random::Game().Pick(candidates)->GetObject().Get<DragItem>());
}

void UpgradeActiveItemListener::Upgrade(DragItem& old) {
  // Type and level are read before the swap, because they are still needed for the log after the
  // old item has been replaced.
  const ItemType type = old.GetItem().Type();
  const int level = old.GetItem().MergeLevel();
  const Template* prefab = _itemConfigGroup->GetPrefab(type, level + 1);
  if (prefab == nullptr) {
    GameLogger::LogWarning("[Upgrade] Нет префаба для {} lvl {}", type, level + 1);
    return;
  }
  HandOverCards(_dragAndDropController->ReplaceItemInInventory(old, *prefab));
  GameLogger::Log("[Upgrade] {} {}→{}", type, level, level + 1);
}

// Left without its cards until the next garage, the upgraded item could be weaker than the one it replaces.
void UpgradeActiveItemListener::HandOverCards(const DragItem& successor) const {
  const auto neighbours = _dragAndDropController->Grid().GetAdjacentActiveItems(successor);
  for (const CardConfig* card : CardManager::Instance->OwnedCards()) {
    // Cards that apply only once have had their effect and must not take effect again.
    if (card->ApplyOnce()) continue;
    ApplyAfresh(*card, *successor.ActiveItem());
    // Only an effect can reach across from a neighbour.
    if (card->CustomEffect() == CardEffectType::None) continue;
    for (ActiveItemBase* neighbour : neighbours) ApplyAfresh(*card, *neighbour);
  }
}

}  // namespace cinder
