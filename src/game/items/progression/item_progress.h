#pragma once

#include "game/core/save/save_controller.h"
#include "game/items/item_data.h"
#include "game/items/item_type.h"
#include "game/items/progression/item_upgrade_price_table.h"

namespace cinder {

NAMED_ENUM(UnlockConditionType, Chapter, Purchase);

/// The saved part of an `ItemProgress`.
struct ItemProgressData {
  int currentFragments = 0;
  bool isUnlocked = false;
  int upgradeLevel = 1;

  void Describe(Fields& fields);
};

/// What the player has of one kind of item between raids: its upgrade level, its fragments, whether it is unlocked.
class ItemProgress : public Asset, public ISaveable {
 public:
  static constexpr int MaxLevel = 10;

  void Describe(Fields& fields) override;
  /// Loads the record and joins the periodic save.
  void Initialize();
  void LoadData() override;
  void SaveData() override;

  ItemType Type() const { return _itemType; }
  CardRarity Rarity() const { return _rarity; }
  int UpgradeLevel() const { return _record.upgradeLevel; }
  int CurrentFragments() const { return _record.currentFragments; }
  bool IsUnlocked() const { return _record.isUnlocked; }
  UnlockConditionType UnlockCondition() const { return _unlockCondition; }
  /// The chapter on reaching which it unlocks; 0 if no chapter unlocks it.
  int UnlockChapter() const;
  const Sprite* FragmentIcon() const { return _fragmentIcon; }
  /// At merge level 1.
  const ItemData* BaseData() const { return _baseData; }

  /// Of the next upgrade; null if there is none.
  const UpgradePriceData* PriceData() const;
  int RequiredFragmentsForNextLevel() const;
  /// The player has the coins and the fragments for the next upgrade.
  bool CanAffordUpgrade() const;
  /// Pays for the next level and saves. False, with nothing changed, if that is not possible.
  bool UpgradeItem();
  void AddFragments(int amount);
  /// True if it was locked.
  bool Unlock();

 private:
  std::string SaveKey() const;

  ItemType _itemType = ItemType::None;
  CardRarity _rarity = CardRarity::Green;
  bool _defaultIsUnlocked = false;
  int _unlockChapter = 1;
  UnlockConditionType _unlockCondition = UnlockConditionType::Chapter;
  const Sprite* _fragmentIcon = nullptr;
  const ItemData* _baseData = nullptr;
  const ItemUpgradePriceTable* upgradePriceTable = nullptr;

  ItemProgressData _record;
};

}  // namespace cinder
