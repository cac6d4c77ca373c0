/*
 * Keeps one item kind's level, fragments and unlock flag, and stores them under a key made from
 * its type. Loading brings the record back into its permitted ranges. An upgrade looks up the
 * price of the level above the present one, checks fragments and coins, then pays and saves.
 * Unlocking also saves at once, whereas adding fragments changes only the record in memory.
 */
#include "game/items/progression/item_progress.h"

#include <limits>

#include "game/core/game_logger.h"
#include "game/core/wallet/currencies_controller.h"

namespace cinder {

void ItemProgressData::Describe(Fields& fields) {
  fields("currentFragments", currentFragments);
  fields("isUnlocked", isUnlocked);
  fields("upgradeLevel", upgradeLevel);
}

void ItemProgress::Describe(Fields& fields) {
  fields.Required("_itemType", _itemType);
  fields("_rarity", _rarity);
  fields("_defaultIsUnlocked", _defaultIsUnlocked);
  fields("_unlockChapter", _unlockChapter);
  fields("_unlockCondition", _unlockCondition);
  fields("_fragmentIcon", _fragmentIcon);
  fields("_baseData", _baseData);
  fields("upgradePriceTable", upgradePriceTable);
}

void ItemProgress::Initialize() {
  LoadData();
  SaveController::Instance->RegisterSaveable(this);
}

void ItemProgress::LoadData() {
  _record = SaveController::Instance->LoadData(SaveKey(), ItemProgressData{.isUnlocked = _defaultIsUnlocked});
  _record.isUnlocked = _record.isUnlocked || _defaultIsUnlocked;  // the lessons and the first loadout rely on these
  // A saved 0 becomes 1 and a saved 14 becomes 10. The price lookup needs a level of at least 1,
  // since it asks for the one above.
  _record.upgradeLevel = std::clamp(_record.upgradeLevel, 1, MaxLevel);
  _record.currentFragments = std::max(0, _record.currentFragments);
}

void ItemProgress::SaveData() { SaveController::Instance->SaveData(SaveKey(), _record); }

// A chapter set to 0 or less counts as 1, because 0 is the answer for items that no chapter
// unlocks.
int ItemProgress::UnlockChapter() const {
  return _unlockCondition == UnlockConditionType::Chapter ? std::max(1, _unlockChapter) : 0;
}

const UpgradePriceData* ItemProgress::PriceData() const {
  if (upgradePriceTable == nullptr) return nullptr;
  // At level 3 this asks for the price of reaching level 4. MaxLevel is not checked here, so the
  // callers in this class check it first.
  return upgradePriceTable->GetPriceForRarityAndLevel(_rarity, UpgradeLevel() + 1);
}

int ItemProgress::RequiredFragmentsForNextLevel() const {
  if (UpgradeLevel() >= MaxLevel) return 0;
  if (const UpgradePriceData* price = PriceData()) return price->fragmentCost;
  GameLogger::LogWarning("Не найдены данные цены для апгрейда уровня {} для предмета типа {}", UpgradeLevel() + 1,
                         _itemType);
  return 0;
}

bool ItemProgress::CanAffordUpgrade() const {
  const UpgradePriceData* price = UpgradeLevel() < MaxLevel ? PriceData() : nullptr;
  return price != nullptr && CurrentFragments() >= price->fragmentCost &&
         CurrenciesController::Instance->HasAmount(CurrencyType::Coin, price->coinCost);
}

bool ItemProgress::UpgradeItem() {
  if (UpgradeLevel() >= MaxLevel) return false;
  // Fetched before the level rises, so it still points to this step's price when the fragments are
  // taken. A lookup after the increment would give the following level's price.
  const UpgradePriceData* price = PriceData();
  if (price == nullptr) {
    GameLogger::LogWarning("Не найдены данные цены для апгрейда уровня {}", UpgradeLevel() + 1);
    return false;
  }
  if (!CanAffordUpgrade()) return false;

  CurrenciesController::Instance->Subtract(CurrencyType::Coin, price->coinCost);
  ++_record.upgradeLevel;
  _record.currentFragments -= price->fragmentCost;
  SaveData();
  return true;
}

void ItemProgress::AddFragments(int amount) {
  // Added in 64 bits so the sum cannot overflow before the clamp: 2147483640 + 100 ends at
  // 2147483647, and 5 - 8 ends at 0.
  const int64_t sum = int64_t{_record.currentFragments} + amount;
  _record.currentFragments = static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

bool ItemProgress::Unlock() {
  if (IsUnlocked()) return false;
  _record.isUnlocked = true;
  SaveData();
  return true;
}

std::string ItemProgress::SaveKey() const { return fmt::format("ItemProgress_{}", _itemType); }

}  // namespace cinder
