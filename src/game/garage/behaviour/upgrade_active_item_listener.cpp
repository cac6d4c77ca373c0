#include "game/garage/behaviour/upgrade_active_item_listener.h"

#include "game/cards/card_manager.h"
#include "game/core/game_logger.h"
#include "game/garage/behaviour/active_item_system.h"
#include "game/garage/drag/drag_and_drop_controller.h"
#include "game/items/item_config_group.h"

namespace cinder {

void UpgradeActiveItemListener::Initialize(ActiveItemSystem& activeItemSystem, const ItemConfigGroup& itemConfigGroup,
                                           DragAndDropController& dragAndDropController) {
  _activeItemSystem = activeItemSystem;
  _itemConfigGroup = &itemConfigGroup;
  _dragAndDropController = dragAndDropController;
  CardManager::Instance->RegisterListener(this);
}

bool UpgradeActiveItemListener::CanAcceptCard(const CardConfig& card) const {
  return card.CustomEffect() == CardEffectType::UpgradeActiveItem;
}

void UpgradeActiveItemListener::ApplyCard(const CardConfig& /*card*/) {
  auto candidates = _activeItemSystem->GetActiveItems();
  std::erase_if(candidates, [this](const Ref<ActiveItemBase>& part) {
    return part->GetItem().MergeLevel() >= _itemConfigGroup->GetMaxLevel(part->GetItem().Type());
  });
  if (!candidates.empty()) Upgrade(*Random::Game().Pick(candidates)->GetObject().Get<DragItem>());
}

void UpgradeActiveItemListener::Upgrade(DragItem& old) {
  const ItemType type = old.GetItem().Type();
  const int level = old.GetItem().MergeLevel();
  const Template* prefab = _itemConfigGroup->GetPrefab(type, level + 1);
  if (prefab == nullptr) {
    GameLogger::LogWarning("[Upgrade] Нет префаба для {} lvl {}", type, level + 1);
    return;
  }
  _dragAndDropController->ReplaceItemInInventory(old, *prefab);
  GameLogger::Log("[Upgrade] {} {}→{}", type, level, level + 1);
}

}  // namespace cinder
