#pragma once

#include <span>
#include <vector>

#include "game/garage/drag/drag_item.h"

namespace cinder {

class BeltSlotStatHolder;
class Conveyor;
class ItemConfigGroup;
class TutorialBeltConfig;

/// The items on offer in the garage: it draws them, lays them out side by side, and takes back what the grid refuses.
class ItemBeltController : public Component {
 public:
  void Describe(Fields& fields) override;
  void Initialize(int startItemCount, DragAndDropController& controller, Object& beltParent);

  /// The first belt of a visit to the garage.
  void GenerateItemsForBelt();
  /// A fresh belt within the same visit.
  void RegenerateItems();
  /// A fresh belt of items at that merge level.
  void RefreshEquipLevelItems(int level);
  /// One two-cell expander more, whatever the number of slots.
  void InjectRandomDoubleSlot();
  void ClearBeltItems();
  void ResetBelt();

  std::vector<InventoryItemSaveData> GetSaveData() const;
  /// In their order; the belt decides where they lie.
  void GenerateItemsFromSaveData(std::span<const InventoryItemSaveData> records);
  /// How far through the level's tutorial list the belt has got.
  /// Whether the belt offers the tutorial's fixed items: in the first chapter, until it is won.
  static bool ShouldUseTutorial();
  int TutorialOffset() const { return _tutorialOffset; }
  void SetTutorialOffset(int offset) { _tutorialOffset = std::max(0, offset); }

  void OnItemPickedUp(DragItem& item);
  /// It joins the row where it was dropped, and merges with a twin lying there unless `skipMerge`.
  void OnItemReturned(DragItem& item, bool skipMerge);
  /// The others stay where they are.
  void RemoveItemFromBelt(DragItem& item);

  /// From left to right.
  const std::vector<Ref<DragItem>>& Items() const { return _beltItems; }
  int GetItemsCount() const { return static_cast<int>(_beltItems.size()); }
  /// The first of that kind, or null.
  DragItem* GetItem(ItemType type) const;
  Object& BeltParent() const { return *_beltParent; }

 private:
  void GenerateItems();
  void HandleTutorialMode(int slots);
  void HandleNormalMode(int slots);
  void InjectAttackItems();
  void OfferAdvertItem(int level);
  void Offer(const Template* prefab);
  DragItem& CreateAndInitItem(const Template& prefab);
  DragItem& Append(const Template& prefab);

  DragItem* FindOverlappingItem(const DragItem& item) const;
  float WidthOf(const DragItem& item) const;
  float CalculateTotalWidth() const;
  void UpdateBeltPositions();
  /// Lays out what has just been drawn, with the belt running beneath it.
  void RollIn();

  float spacing = 1;   // the room that one cell of an item's width takes
  float maxWidth = 9;  // a longer row is shrunk to this
  float entryX = 0;    // where new items appear
  const ItemConfigGroup* itemConfigGroup = nullptr;
  const TutorialBeltConfig* tutorialBeltConfig = nullptr;
  Ref<BeltSlotStatHolder> beltSlotStatHolder;
  Ref<Conveyor> conveyor;

  int _tutorialOffset = 0;
  bool _attackInjected = false;  // this visit has had its two opening weapons
  std::vector<Ref<DragItem>> _beltItems;
  Ref<DragAndDropController> _dragAndDropController;
  Ref<Object> _beltParent;
};

}  // namespace cinder
