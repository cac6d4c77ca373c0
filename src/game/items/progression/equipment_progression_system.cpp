/*
 * Keeps the player's item progress, the slots that items are equipped in and the flags that open
 * the extra slots. Initialize prepares the items, reads the stored slots and flags, and equips the
 * default loadout if no slot is filled. Slots point to entries of _allItems, with null for an
 * empty slot. The methods that change slots or flags write them all through SaveData at once.
 * Random draws use _nonExcludedItems, which Initialize fills, so it has to run before them.
 */
#include "game/items/progression/equipment_progression_system.h"

#include "game/core/global_events.h"
#include "game/core/wallet/currency_sprites_data.h"
#include "game/items/item_config_group.h"

namespace cinder {
namespace {

using Items = EquipmentProgressionSystem::Items;

constexpr std::string_view SlotsKey = "EquippedSlots";
constexpr std::string_view TemporaryKey = "AdSlotsUnlockedTemp";
constexpr std::string_view PermanentKey = "AdSlotsUnlockedPermanent";

bool IsSlot(int slot) { return slot >= 0 && slot < EquipmentProgressionSystem::TotalSlotsCount; }
bool IsAdSlot(int adIndex) { return adIndex >= 0 && adIndex < EquipmentProgressionSystem::kAdExtraSlots; }

/// A list of the wrong length still gives the flags that it has: they may stand for a purchase.
template <size_t Size>
void LoadFlags(std::string_view key, std::array<bool, Size>& flags) {
  const auto stored = SaveController::Instance->LoadData<std::vector<bool>>(key);
  for (size_t i = 0; i < Size; ++i) flags[i] = i < stored.size() && stored[i];
}

}  // namespace

void EquipmentProgressionSystem::Describe(Fields& fields) {
  fields.Required("_itemConfigGroup", _itemConfigGroup);
  fields("_allItems", _allItems);
  fields("_excludedItemTypes", _excludedItemTypes);
  fields("_defaultEquippedItems", _defaultEquippedItems);
  fields("_currencySprites", _currencySprites);
}

void EquipmentProgressionSystem::Validate() {
  // GetTypeData answers from the cache that this call builds, so the check below does not depend
  // on the group having been validated earlier.
  _itemConfigGroup->Initialize();
  for (const ItemProgress* item : _allItems) {
    if (item == nullptr) throw ContentError("the list of items has a gap");
    if (_itemConfigGroup->GetTypeData(item->Type()) == nullptr) {
      throw ContentError(fmt::format("{} has no config in {}", item->Type(), _itemConfigGroup->Id()));
    }
  }
}

void EquipmentProgressionSystem::Initialize() {
  _nonExcludedItems.clear();
  for (ItemProgress* item : _allItems) {
    item->Initialize();
    if (!IsExcluded(*item)) _nonExcludedItems.push_back(item);
  }
  LoadData();
  // This must follow LoadData, because equipping the defaults also saves the ad slot flags and
  // would otherwise overwrite the stored ones. A player who cleared every slot gets the defaults
  // again at the next Initialize.
  if (GetEquippedItems().empty()) EquipDefaultLoadout();
  SaveController::Instance->RegisterSaveable(this);
}

void EquipmentProgressionSystem::SaveData() {
  std::vector<std::string> names;
  names.reserve(TotalSlotsCount);
  // An empty slot still gets an entry, since the position in the list is the slot number and
  // LoadData ignores a list of any other length.
  for (const ItemProgress* item : _equippedSlots) names.push_back(item != nullptr ? NameOf(item->Type()) : "");
  SaveController::Instance->SaveData(SlotsKey, names);
  SaveController::Instance->SaveData(TemporaryKey, _adSlotUnlockedTemp);
  SaveController::Instance->SaveData(PermanentKey, _adSlotUnlockedPermanent);
}

void EquipmentProgressionSystem::LoadData() {
  _equippedSlots = {};
  const auto names = SaveController::Instance->LoadData<std::vector<std::string>>(SlotsKey);
  if (names.size() == TotalSlotsCount) {
    for (int slot = 0; slot < TotalSlotsCount; ++slot) {
      ItemProgress* item = GetItemProgress(ParseEnum<ItemType>(names[slot]).value_or(ItemType::None));
      // A name that does not parse, an unknown kind or an excluded one leaves the slot empty. A
      // kind named twice keeps its first slot, as FindItemSlot sees the slots filled so far; this
      // is why the array is cleared first.
      if (item != nullptr && !IsExcluded(*item) && FindItemSlot(*item) < 0) _equippedSlots[slot] = item;
    }
  }
  LoadFlags(TemporaryKey, _adSlotUnlockedTemp);
  LoadFlags(PermanentKey, _adSlotUnlockedPermanent);
}

ItemProgress* EquipmentProgressionSystem::GetItemProgress(ItemType type) const {
  const auto found = std::ranges::find(_allItems, type, &ItemProgress::Type);
  return found != _allItems.end() ? *found : nullptr;
}

void EquipmentProgressionSystem::AddFragments(ItemType type, int amount) {
  ItemProgress* item = GetItemProgress(type);
  if (item == nullptr) {
    GameLogger::LogWarning("AddFragments: не найден предмет типа {}", type);
    return;
  }
  item->AddFragments(amount);
  // Coins reach the store as they change, so fragments must too, or a forced write could keep half of a reward.
  item->SaveData();
  GameLogger::Log("Добавлено {} фрагментов к {}. Сейчас: {}", amount, type, item->CurrentFragments());
  GlobalEvents::RaiseFragmentsChanged(*item, NameOf(type));
}

ItemProgress* EquipmentProgressionSystem::GetRandomItemByRarity(CardRarity rarity) const {
  // Locked items are considered only when no unlocked one has this rarity, whereas
  // GetRandomUnlockedItem gives null in that case.
  Items candidates = OfRarity(rarity, true);
  if (candidates.empty()) candidates = OfRarity(rarity, false);
  if (!candidates.empty()) return Random::Game().Pick(candidates);
  GameLogger::LogWarning("GetRandomItemByRarity: нет предметов редкости {}", rarity);
  return nullptr;
}

ItemProgress* EquipmentProgressionSystem::GetRandomUnlockedItem(CardRarity rarity) const {
  const Items candidates = OfRarity(rarity, true);
  if (!candidates.empty()) return Random::Game().Pick(candidates);
  GameLogger::LogWarning("GetRandomUnlockedItem: нет предметов редкости {}", rarity);
  return nullptr;
}

Items EquipmentProgressionSystem::UnlockItemsForChapter(int chapterNumber) {
  Items unlocked;
  for (ItemProgress* item : _allItems) {
    // The comparison also takes in earlier chapters, so finishing chapter 5 still unlocks an item
    // due at chapter 3. Items whose Unlock returns false are left out of the result.
    const bool due = item->UnlockCondition() == UnlockConditionType::Chapter && item->UnlockChapter() <= chapterNumber;
    if (due && item->Unlock()) unlocked.push_back(item);
  }
  return unlocked;
}

int EquipmentProgressionSystem::CheatUnlockAllItems() {
  int count = 0;
  for (ItemProgress* item : _allItems) count += item->Unlock() ? 1 : 0;
  SaveData();
  GameLogger::Log("Cheat: разблокировано {} предметов.", count);
  return count;
}

// The items keep their slot order but the gaps are dropped, so an index here is not a slot number.
Items EquipmentProgressionSystem::GetEquippedItems() const {
  Items equipped(_equippedSlots.begin(), _equippedSlots.end());
  std::erase(equipped, nullptr);
  return equipped;
}

// Adds the excluded kinds from _allItems after the equipped ones, so they are carried without
// needing a slot.
Items EquipmentProgressionSystem::GetFilteredEquippedItems() const {
  Items carried = GetEquippedItems();
  for (ItemProgress* item : _allItems) {
    if (IsExcluded(*item)) carried.push_back(item);
  }
  return carried;
}

ItemProgress* EquipmentProgressionSystem::GetItemAtSlot(int slot) const {
  return IsSlot(slot) ? _equippedSlots[slot] : nullptr;
}

int EquipmentProgressionSystem::FindItemSlot(const ItemProgress& item) const {
  const auto* found = std::ranges::find(_equippedSlots, &item);
  return found != _equippedSlots.end() ? static_cast<int>(found - _equippedSlots.begin()) : -1;
}

bool EquipmentProgressionSystem::IsSlotOpen(int slot) const {
  // The base slots are open from the start. The ones after them are ad slots counted from 0, so
  // slot kBaseSlots is ad slot 0 and needs a temporary or permanent flag.
  return IsSlot(slot) && (slot < kBaseSlots || IsAdSlotUnlocked(slot - kBaseSlots));
}

bool EquipmentProgressionSystem::EquipItemAtSlot(ItemProgress& item, int slot) {
  if (std::ranges::find(_allItems, &item) == _allItems.end()) {
    GameLogger::LogWarning("ValidateItem: предмет {} не найден", item.Type());
    return false;
  }
  if (!IsSlotOpen(slot)) return false;
  // Whatever the slot held is replaced.
  _equippedSlots[slot] = &item;
  SaveData();
  return true;
}

bool EquipmentProgressionSystem::UnequipItem(const ItemProgress& item) {
  const int slot = FindItemSlot(item);
  if (slot < 0) return false;
  _equippedSlots[slot] = nullptr;
  SaveData();
  return true;
}

// Either slot may be empty, so this also moves an item into a free slot. Nothing happens unless
// both are open.
void EquipmentProgressionSystem::SwapSlots(int a, int b) {
  if (!IsSlotOpen(a) || !IsSlotOpen(b)) return;
  std::swap(_equippedSlots[a], _equippedSlots[b]);
  SaveData();
}

void EquipmentProgressionSystem::ClearEquipped() {
  _equippedSlots = {};
  SaveData();
}

bool EquipmentProgressionSystem::IsAdSlotUnlocked(int adIndex) const {
  return IsAdSlot(adIndex) && (_adSlotUnlockedPermanent[adIndex] || _adSlotUnlockedTemp[adIndex]);
}

int EquipmentProgressionSystem::PermanentAdSlotsUnlockedCount() const {
  return static_cast<int>(std::ranges::count(_adSlotUnlockedPermanent, true));
}

void EquipmentProgressionSystem::ResetAdSlots() {
  _adSlotUnlockedTemp = {};
  for (int adIndex = 0; adIndex < kAdExtraSlots; ++adIndex) {
    // Without a permanent flag the slot closes once the temporary flags are gone, so its item is
    // taken out as well. Permanently opened slots keep theirs.
    if (!_adSlotUnlockedPermanent[adIndex]) _equippedSlots[kBaseSlots + adIndex] = nullptr;
  }
  SaveData();
}

bool EquipmentProgressionSystem::IsExcluded(const ItemProgress& item) const {
  return std::ranges::find(_excludedItemTypes, item.Type()) != _excludedItemTypes.end();
}

Items EquipmentProgressionSystem::OfRarity(CardRarity rarity, bool unlockedOnly) const {
  Items matches = _nonExcludedItems;
  std::erase_if(matches, [&](const ItemProgress* item) {
    return item->Rarity() != rarity || (unlockedOnly && !item->IsUnlocked());
  });
  return matches;
}

void EquipmentProgressionSystem::EquipDefaultLoadout() {
  for (int slot = 0; slot < kBaseSlots && slot < std::ssize(_defaultEquippedItems); ++slot) {
    _equippedSlots[slot] = GetItemProgress(_defaultEquippedItems[slot]);
  }
  SaveData();
}

void EquipmentProgressionSystem::UnlockAdSlot(int adIndex, bool permanent) {
  // The two sets of flags are separate, so a slot opened for a time can still be opened for good,
  // and ResetAdSlots then leaves it alone. Repeating the same unlock neither saves nor raises the
  // event.
  AdSlotFlags& flags = permanent ? _adSlotUnlockedPermanent : _adSlotUnlockedTemp;
  if (!IsAdSlot(adIndex) || flags[adIndex]) return;
  flags[adIndex] = true;
  SaveData();
  OnAdSlotUnlocked.Raise(adIndex, permanent);
}

}  // namespace cinder
