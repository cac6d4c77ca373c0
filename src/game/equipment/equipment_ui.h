#pragma once

#include <array>
#include <vector>

#include "engine/base/signal.h"
#include "engine/time/routine.h"
#include "engine/ui/pointer.h"
#include "game/items/progression/equipment_progression_system.h"

namespace cinder {

class DraggableCard;
class EquipmentUI;
class Label;
class ScrollView;

/// One place of the loadout, on which a card can be dropped.
class EquippedSlot : public Component, public DropHandler {
 public:
  void Initialize(EquipmentUI& screen, int slotIndex);
  void OnDrop(const PointerEvent& event) override;

 private:
  Ref<EquipmentUI> _equipmentUI;
  int SlotIndex = 0;
};

/// The equipment screen: a card for each kind of item, in its loadout slot, among the unlocked or among the locked.
class EquipmentUI : public Component {
 public:
  /// A card was tapped.
  Signal<ItemProgress&> OnShowDetails;

  void Describe(Fields& fields) override;
  void OnEnable() override;

  void Initialize();
  /// Puts every card where it belongs, showing its item as it is now.
  void RefreshUI();

  void HandleDropOnSlot(const DraggableCard& card, int toSlot);
  void HandleDropOutsideSlots(const DraggableCard& card);
  void ShowDetails(ItemProgress& item);
  Routine TryShowTutorialTapItemToUpgrade();

  /// Null for a kind without a card.
  Object* GetCardTransform(ItemType type) const;
  Object& DraggedParent() const { return *_draggedParent; }
  ScrollView& Collection() const { return *_collection; }

 private:
  void CreateAdSlotOverlays();
  void UpdateDeployCounter();
  void UpdateAllItemsVisuals();
  Object& PlaceOf(const ItemProgress& item) const;

  std::array<Ref<EquippedSlot>, EquipmentProgressionSystem::TotalSlotsCount> _equippedSlots;
  EquipmentProgressionSystem* progression = nullptr;
  Ref<Object> _draggedParent;  // over everything
  Ref<ScrollView> _collection;
  Ref<Object> _unlockedParent;
  Ref<Object> _lockedParent;
  Ref<Object> _noSparesHint;   // shown while no card is among the unlocked
  Ref<Object> _lockedHeading;  // shown while any is among the locked
  Ref<Label> _deployCounter;
  const Template* _itemUIPrefab = nullptr;
  const Template* _adSlotOverlayPrefab = nullptr;

  std::vector<Ref<DraggableCard>> _cards;
};

}  // namespace cinder
