#pragma once

#include <array>
#include <vector>

#include "engine/base/signal.h"
#include "game/items/progression/item_progress.h"

namespace cinder {

class CurrencySpritesData;
class ItemConfigGroup;

/// The player's collection of item kinds, and the loadout of them that a raid's belt offers.
/// The loadout has six base slots, then two advert slots that are open for one raid or for good.
class EquipmentProgressionSystem : public Asset, public ISaveable {
 public:
  using Items = std::vector<ItemProgress*>;

  static constexpr int kBaseSlots = 6;
  static constexpr int kAdExtraSlots = 2;
  static constexpr int MaxSlots = kBaseSlots;
  static constexpr int TotalSlotsCount = kBaseSlots + kAdExtraSlots;
  // Among the advert slots.
  static constexpr int FullNoAdsSlotIndex = 0;
  static constexpr int VipSlotIndex = 1;

  /// Which advert slot, and whether for good.
  Signal<int, bool> OnAdSlotUnlocked;

  void Describe(Fields& fields) override;
  void Validate() override;
  void Initialize();
  void SaveData() override;
  void LoadData() override;

  const ItemConfigGroup& ConfigGroup() const { return *_itemConfigGroup; }
  const CurrencySpritesData* CurrencyData() const { return _currencySprites; }

  // The collection.

  const Items& GetAllOwnedItems() const { return _allItems; }
  /// Without the kinds that every raid carries.
  const Items& GetItemsForUI() const { return _nonExcludedItems; }
  ItemProgress* GetItemProgress(ItemType type) const;
  void AddFragments(ItemType type, int amount);
  /// An unlocked one if there is any.
  ItemProgress* GetRandomItemByRarity(CardRarity rarity) const;
  ItemProgress* GetRandomUnlockedItem(CardRarity rarity) const;
  /// Answers with those newly unlocked.
  Items UnlockItemsForChapter(int chapterNumber);
  int CheatUnlockAllItems();

  // The loadout. Every change is saved.

  Items GetEquippedItems() const;
  /// What a raid takes along: the loadout, then the kinds that every raid carries.
  Items GetFilteredEquippedItems() const;
  ItemProgress* GetItemAtSlot(int slot) const;
  /// -1 if it is not equipped.
  int FindItemSlot(const ItemProgress& item) const;
  /// A base slot, or an advert slot that is unlocked.
  bool IsSlotOpen(int slot) const;
  bool EquipItemAtSlot(ItemProgress& item, int slot);
  bool UnequipItem(const ItemProgress& item);
  void SwapSlots(int a, int b);
  void ClearEquipped();

  // The advert slots.

  bool IsAdSlotUnlocked(int adIndex) const;
  int PermanentAdSlotsUnlockedCount() const;
  void UnlockAdSlotTemporary(int adIndex) { UnlockAdSlot(adIndex, false); }
  void UnlockAdSlotPermanent(int adIndex) { UnlockAdSlot(adIndex, true); }
  /// At the end of a raid: closes and empties the slots that an advert opened.
  void ResetAdSlots();

 private:
  using AdSlotFlags = std::array<bool, kAdExtraSlots>;

  bool IsExcluded(const ItemProgress& item) const;
  Items OfRarity(CardRarity rarity, bool unlockedOnly) const;
  void EquipDefaultLoadout();
  void UnlockAdSlot(int adIndex, bool permanent);

  ItemConfigGroup* _itemConfigGroup = nullptr;
  Items _allItems;
  std::vector<ItemType> _excludedItemTypes;  // never on the equipment screen, always in a raid
  std::vector<ItemType> _defaultEquippedItems;
  const CurrencySpritesData* _currencySprites = nullptr;

  std::array<ItemProgress*, TotalSlotsCount> _equippedSlots{};
  AdSlotFlags _adSlotUnlockedTemp{};
  AdSlotFlags _adSlotUnlockedPermanent{};
  Items _nonExcludedItems;
};

}  // namespace cinder
