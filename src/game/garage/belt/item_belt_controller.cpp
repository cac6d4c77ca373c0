/*
 * Deals items onto the belt, lays them out and takes them back from the player's hand. Each way of
 * filling the belt ends in `RollIn`, after the items have been appended off to one side. The order
 * of `_beltItems` is the order from left to right, and every layout is computed from it. How many
 * items are dealt comes from the slot stat, which cards can raise. `Initialize` must run before
 * any dealing, since it supplies the controller that creates the items and the parent they hang
 * on.
 */
#include "game/garage/belt/item_belt_controller.h"

#include "engine/time/tween.h"
#include "game/core/game_logger.h"
#include "game/garage/belt/belt_slot_stat_holder.h"
#include "game/garage/belt/conveyor.h"
#include "game/garage/belt/tutorial_belt_config.h"
#include "game/garage/drag/drag_and_drop_controller.h"
#include "game/garage/drag/item_merging_system.h"
#include "game/items/item_config_group.h"
#include "game/items/raid_context.h"
#include "game/tutorial/tutorial_manager.h"

namespace cinder {
namespace {

constexpr ItemType AlwaysAdLockTypes[] = {ItemType::UnlockSlotThreeVertical, ItemType::UnlockSlotThreeAngleRight,
                                          ItemType::UnlockSlotThreeAngleLeft};
constexpr float RandomAdInjectChance = 0.1F;
constexpr int LowestAdLevel = 2;
constexpr int HighestAdLevel = 4;
constexpr int OpeningWeapons = 2;
constexpr Seconds SlideDuration = 0.5F;
constexpr Degrees LargestTilt = 10;
constexpr float MergeReach = 0.5F;  // along either axis, on a belt at full size

void SetRandomRotation(DragItem& item) {
  item.GetObject().SetLocalRotation(Random::Game().Range(-LargestTilt, LargestTilt));
}

}  // namespace

void ItemBeltController::Describe(Fields& fields) {
  fields("spacing", spacing);
  fields("maxWidth", maxWidth);
  fields("entryX", entryX);
  fields.Required("itemConfigGroup", itemConfigGroup);
  fields.Required("tutorialBeltConfig", tutorialBeltConfig);
  fields.Required("beltSlotStatHolder", beltSlotStatHolder);
  fields.Required("conveyor", conveyor);
}

void ItemBeltController::Initialize(int startItemCount, DragAndDropController& controller, Object& beltParent) {
  _dragAndDropController = controller;
  _beltParent = beltParent;
  beltSlotStatHolder->Initialize(startItemCount);
}

// Starts a fresh deal: the tutorial list begins at its first entry and the opening weapons may be
// given again. `RegenerateItems` leaves both as they are, so it carries on along the list.
void ItemBeltController::GenerateItemsForBelt() {
  _tutorialOffset = 0;
  _attackInjected = false;
  GenerateItems();
}

void ItemBeltController::RegenerateItems() {
  ClearBeltItems();
  GenerateItems();
}

void ItemBeltController::RefreshEquipLevelItems(int level) {
  ClearBeltItems();
  const int slots = beltSlotStatHolder->SlotCount();
  GameLogger::Log("ItemBeltController: RefreshEquipLevelItems -> {} предметов уровня {}", slots, level);
  for (int slot = 0; slot < slots; ++slot) {
    // A draw that finds no prefab leaves the belt one item short instead of stopping the deal.
    if (const Template* prefab = itemConfigGroup->GetRandomItemAtLevel(level)) {
      CreateAndInitItem(*prefab);
    } else {
      GameLogger::LogWarning("ItemBeltController: не найден префаб уровня {}", level);
    }
  }
  RollIn();
}

void ItemBeltController::InjectRandomDoubleSlot() {
  const Template* prefab = itemConfigGroup->GetRandomDoubleSlot();
  if (prefab == nullptr) {
    GameLogger::LogWarning("ItemBeltController: InjectRandomDoubleSlot не нашёл префаб.");
    return;
  }
  // The extra item comes on top of the slot count; the layout shrinks the belt if it no longer
  // fits.
  CreateAndInitItem(*prefab);
  RollIn();
  GameLogger::Log("ItemBeltController: InjectRandomDoubleSlot — слот добавлен.");
}

void ItemBeltController::ClearBeltItems() {
  for (const Ref<DragItem>& item : _beltItems) item->GetObject().Destroy();
  _beltItems.clear();
}

void ItemBeltController::ResetBelt() {
  ClearBeltItems();
  _tutorialOffset = 0;
}

std::vector<InventoryItemSaveData> ItemBeltController::GetSaveData() const {
  std::vector<InventoryItemSaveData> records;
  records.reserve(_beltItems.size());
  for (const Ref<DragItem>& item : _beltItems) records.push_back(item->GetSaveData());
  return records;
}

void ItemBeltController::GenerateItemsFromSaveData(std::span<const InventoryItemSaveData> records) {
  // Existing items go first, so the belt holds only what the records name, in their order.
  ClearBeltItems();
  for (const InventoryItemSaveData& record : records) {
    if (const Template* prefab = itemConfigGroup->GetPrefab(record.itemType, record.mergeLevel)) {
      // The lock comes from the record and not from the item's type, so an item already unlocked
      // comes back unlocked.
      Append(*prefab).SetAdLocked(record.adLocked);
    } else {
      GameLogger::LogWarning("ItemBeltController: Не найден префаб для предмета {} с уровнем {}.", record.itemType,
                             record.mergeLevel);
    }
  }
  RollIn();
}

void ItemBeltController::OnItemPickedUp(DragItem& item) {
  // The item may come from somewhere other than the belt. Only a drop in the count means that a
  // gap has opened and the rest must close up.
  const int before = GetItemsCount();
  RemoveItemFromBelt(item);
  if (GetItemsCount() < before) UpdateBeltPositions();
}

void ItemBeltController::OnItemReturned(DragItem& item, bool skipMerge) {
  Object& object = item.GetObject();
  // A tween still running would drag the item away from where it was dropped, and that position
  // decides its place in the row.
  KillTweens(object);
  object.SetParent(_beltParent);
  SetRandomRotation(item);
  // With items at -2, 0 and 2, one dropped at 0.5 goes in before the item at 2. If none lies
  // further right, it joins the end.
  const auto firstOnRight = std::ranges::find_if(_beltItems, [&object](const Ref<DragItem>& other) {
    return other->GetObject().LocalPosition().x >= object.LocalPosition().x;
  });
  _beltItems.emplace(firstOnRight, item);

  // The item is already in the list here, so the search has to leave it out itself.
  DragItem* beneath = skipMerge ? nullptr : FindOverlappingItem(item);
  const bool merged = beneath != nullptr && ItemMergingSystem::TryMerge(*beneath, item, MergeContext::Belt) != nullptr;
  if (!merged) UpdateBeltPositions();
}

// Only takes the item off the list and does not destroy it. Its slide is stopped, or it would go
// on moving towards its old place on the belt.
void ItemBeltController::RemoveItemFromBelt(DragItem& item) {
  if (std::erase(_beltItems, &item) > 0) KillTweens(item.GetObject());
}

DragItem* ItemBeltController::GetItem(ItemType type) const { return FirstOfType(_beltItems, type); }

void ItemBeltController::GenerateItems() {
  const int slots = beltSlotStatHolder->SlotCount();
  GameLogger::Log("ItemBeltController: слотов = {}", slots);
  if (ShouldUseTutorial()) {
    HandleTutorialMode(slots);
  } else {
    HandleNormalMode(slots);
  }
  RollIn();
}

bool ItemBeltController::ShouldUseTutorial() {
  return RaidContext::Get().chapterNumber == 1 &&
         !TutorialManager::Instance->IsStageComplete(TrainingStage::Chapter2Unlock);
}

void ItemBeltController::HandleTutorialMode(int slots) {
  // Set so that `HandleNormalMode` adds no opening weapons if the tutorial ends before the next
  // fresh deal.
  _attackInjected = true;
  GameLogger::Log("ItemBeltController: режим обучения — атакующие не инжектятся.");
  const auto list = tutorialBeltConfig->GetPrefabsForLevel(RaidContext::Get().levelIndex);
  for (int slot = 0; slot < slots; ++slot) {
    // With a list of five and three slots, the first deal gives entries 0 to 2, and a regenerated
    // one gives 3, 4 and one random item.
    Offer(_tutorialOffset < std::ssize(list) ? list[_tutorialOffset++] : itemConfigGroup->GetRandomItemFromCustom());
  }
}

void ItemBeltController::HandleNormalMode(int slots) {
  if (RaidContext::Get().levelIndex == 0 && !_attackInjected) InjectAttackItems();

  // No slot has the number -1, so without a successful roll the loop below never deals an advert
  // item.
  int advertSlot = -1;
  int advertLevel = 0;
  if (Random::Game().Chance(RandomAdInjectChance)) {
    // Counted after the opening weapons, so the advert item cannot fall on a slot they have taken.
    // With two weapons and four slots it is slot 2 or 3.
    advertSlot = Random::Game().Range(GetItemsCount(), slots);
    advertLevel = Random::Game().Range(LowestAdLevel, HighestAdLevel + 1);
    GameLogger::Log("ItemBeltController: запланирована рекламная инъекция на слот {} уровня {}", advertSlot,
                    advertLevel);
  }
  // Starts at the number of items already there, so only the remaining slots are filled.
  for (int slot = GetItemsCount(); slot < slots; ++slot) {
    if (slot == advertSlot) {
      OfferAdvertItem(advertLevel);
    } else {
      Offer(itemConfigGroup->GetRandomItemFromCustom());
    }
  }
}

void ItemBeltController::InjectAttackItems() {
  for (int i = 0; i < OpeningWeapons; ++i) {
    if (const Template* prefab = itemConfigGroup->GetRandomWeaponCustom()) {
      CreateAndInitItem(*prefab);
    } else {
      GameLogger::LogWarning("ItemBeltController: не найден префаб атакующего предмета.");
    }
  }
  _attackInjected = true;
  GameLogger::Log("ItemBeltController: выданы 2 атакующих предмета (первый уровень).");
}

void ItemBeltController::OfferAdvertItem(int level) {
  const Template* prefab = itemConfigGroup->GetRandomItemAtLevel(level);
  if (prefab == nullptr) {
    GameLogger::LogWarning("ItemBeltController: не найден префаб ad-инъекции");
    return;
  }
  DragItem& item = CreateAndInitItem(*prefab);
  // Locked whatever its type, unlike in `Offer`, where only the listed types are.
  item.SetAdLocked(true);
  GameLogger::Log("ItemBeltController: рекламный предмет {} создан и заблокирован", item.GetItem().Type());
}

void ItemBeltController::Offer(const Template* prefab) {
  if (prefab == nullptr) {
    GameLogger::LogWarning("ItemBeltController: SelectPrefab не вернул префаб.");
    return;
  }
  DragItem& item = CreateAndInitItem(*prefab);
  // Sets the lock either way, so a type outside the list is explicitly unlocked.
  item.SetAdLocked(std::ranges::count(AlwaysAdLockTypes, item.GetItem().Type()) > 0);
}

DragItem& ItemBeltController::CreateAndInitItem(const Template& prefab) {
  DragItem& item = Append(prefab);
  SetRandomRotation(item);
  return item;
}

DragItem& ItemBeltController::Append(const Template& prefab) {
  DragItem& item = _dragAndDropController->CreateItem(prefab);
  item.GetObject().SetParent(_beltParent, Keep::Local);
  // Must come before the item joins the list, so that the width counts only those ahead of it.
  // With a spacing of 1 and items 2 and 1 wide, the third starts at `entryX` + 3.
  item.GetObject().SetLocalPosition({entryX + CalculateTotalWidth(), 0});
  _beltItems.emplace_back(item);
  return item;
}

// Takes the first match from the left. At a scale of 0.8 the reach is 0.4, and the gap must be
// smaller than that on both axes.
DragItem* ItemBeltController::FindOverlappingItem(const DragItem& item) const {
  const auto neighbour = std::ranges::find_if(_beltItems, [&item](const Ref<DragItem>& other) {
    // A belt shrunk to fit brings its items closer together, so the reach shrinks with them.
    const float reach = MergeReach * other->GetObject().LocalScale().x;
    const Vec2 gap = glm::abs(other->GetObject().LocalPosition() - item.GetObject().LocalPosition());
    return other != &item && gap.x < reach && gap.y < reach;
  });
  return neighbour != _beltItems.end() ? neighbour->get() : nullptr;
}

// The width before any shrinking; `UpdateBeltPositions` applies the scale later.
float ItemBeltController::WidthOf(const DragItem& item) const {
  return spacing * static_cast<float>(item.GetItem().Data().GetBoundingBox().Width());
}

float ItemBeltController::CalculateTotalWidth() const {
  float width = 0;
  for (const Ref<DragItem>& item : _beltItems) width += WidthOf(*item);
  return width;
}

// Centres the row on zero and shrinks it if it is too wide. Widths of 2, 1 and 3 make 6, so the
// centres are -2, -0.5 and 1.5. With a `maxWidth` of 4.5 the fit is 0.75, which moves them to
// -1.5, -0.375 and 1.125. An empty belt has a fit of 1 and nothing to move.
void ItemBeltController::UpdateBeltPositions() {
  const float width = CalculateTotalWidth();
  const float fit = width > maxWidth ? maxWidth / width : 1;
  float left = -width / 2;
  for (const Ref<DragItem>& item : _beltItems) {
    Object& object = item->GetObject();
    // The previous slide or scaling has to stop first, or two tweens would pull the same item to
    // different places.
    KillTweens(object);
    TweenLocalPosition(object, {(left + WidthOf(*item) / 2) * fit, 0}, SlideDuration);
    TweenScale(object, Vec2{fit}, SlideDuration);
    left += WidthOf(*item);
  }
}

// Called once after all items are appended, because each position depends on the total width. The
// conveyor shares the items' `SlideDuration`, so both come to rest together. With an `entryX` of 8
// and a width of 6 it runs 11 units.
void ItemBeltController::RollIn() {
  UpdateBeltPositions();
  conveyor->Run(entryX + CalculateTotalWidth() / 2, SlideDuration);
}

}  // namespace cinder
