#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/current.h"
#include "engine/ui/pointer.h"
#include "game/garage/grid/cell.h"
#include "game/garage/inventory_item_save_data.h"
#include "game/items/item.h"

namespace cinder {

class ActiveItemBase;
class DragAndDropController;
class PassiveItemBase;
class SortingGroup;

/// For the popup that a tap on an item opens in the garage.
class IItemDetailsView {
 public:
  virtual ~IItemDetailsView() = default;
  virtual void Initialize(const Item& item) = 0;
};

/// What is kept of an item on the grid or the belt, and how it goes back to the grid.
class IInventorySavable {
 public:
  virtual ~IInventorySavable() = default;
  virtual InventoryItemSaveData GetSaveData() const = 0;
  /// As if dropped where it is. `loadState` says that a saved raid is being restored.
  virtual bool TryPlaceInInventory(bool loadState) = 0;
};

/// An item as the finger meets it: lying on the belt, being dragged, or placed on the grid.
class DragItem : public Component, public DragHandler, public IInventorySavable {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  /// Until this is called the item ignores touches.
  void InitItem(DragAndDropController& manager);

  const Item& GetItem() const { return *item; }
  std::span<const Vec2i> Shape() const { return item->Data().ShapeOffsets(); }
  /// The centre of the piece at one of its shape's offsets, in the item's own space.
  Vec2 PieceCentre(Vec2i offset) const;
  /// Either may be null.
  ActiveItemBase* ActiveItem() const { return _activeItem; }
  PassiveItemBase* PassiveItem() const { return _passiveItem; }
  SortingGroup* GetSortingGroup() const { return sortingGroup; }
  virtual bool IsExpander() const { return false; }
  int UniqueID() const { return _uniqueID; }

  /// A locked item stays on the belt until an advert has been watched for it.
  bool IsAdLocked() const { return _adLocked; }
  void SetAdLocked(bool locked);
  void UnlockAdLock() { SetAdLocked(false); }

  bool IsPlacedInInventory() const { return !_occupiedCells.empty(); }
  const std::vector<Cell>& OccupiedCells() const { return _occupiedCells; }
  void SetOccupiedCells(std::vector<Cell> cells) { _occupiedCells = std::move(cells); }

  InventoryItemSaveData GetSaveData() const override;
  bool TryPlaceInInventory(bool loadState) override;
  virtual void OpenPopup();

  bool TakesTouches() const override { return _manager != nullptr; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  /// The words of the advert that unlocks it.
  struct UnlockAdvert {
    std::string_view placement;
    std::string_view watched;
    std::string_view skipped;
  };

  virtual UnlockAdvert GetUnlockAdvert() const;
  DragAndDropController& Manager() const { return *_manager; }
  bool IsMovable() const;

 private:
  void OfferUnlock();

  static inline PerGame<int> nextUniqueID{1};

  Ref<Item> item;
  Ref<SortingGroup> sortingGroup;
  Ref<Object> adOverlay;  // shown while it is locked

  Ref<DragAndDropController> _manager;
  Ref<ActiveItemBase> _activeItem;
  Ref<PassiveItemBase> _passiveItem;
  std::vector<Cell> _occupiedCells;
  int _uniqueID = 0;
  bool _adLocked = false;
};

/// A piece that is never placed: dropped on locked cells beside the unlocked ones, it unlocks them and is gone.
class DragExpander : public DragItem {
 public:
  bool IsExpander() const override { return true; }
  bool TryPlaceInInventory(bool loadState) override;
  void OpenPopup() override {}

 protected:
  UnlockAdvert GetUnlockAdvert() const override;
};

/// Null if there is none.
DragItem* FirstOfType(std::span<const Ref<DragItem>> items, ItemType type);

}  // namespace cinder
