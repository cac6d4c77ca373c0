#pragma once

#include "engine/scene/component.h"
#include "game/cards/card_listener.h"

namespace cinder {

class ActiveItemSystem;
class DragAndDropController;
class DragItem;
class ItemConfigGroup;

/// Carries out the card that raises one acting item on the grid to its next merge level.
class UpgradeActiveItemListener : public Component, public ICardListener {
 public:
  void Initialize(ActiveItemSystem& activeItemSystem, const ItemConfigGroup& itemConfigGroup,
                  DragAndDropController& dragAndDropController);

  bool CanAcceptCard(const CardConfig& card) const override;
  void ApplyCard(const CardConfig& card) override;
  /// An upgrade is not undone.
  void RemoveCard(const CardConfig& /*card*/) override {}

 private:
  void Upgrade(DragItem& old);
  void HandOverCards(const DragItem& successor) const;

  Ref<ActiveItemSystem> _activeItemSystem;
  const ItemConfigGroup* _itemConfigGroup = nullptr;
  Ref<DragAndDropController> _dragAndDropController;
};

}  // namespace cinder
