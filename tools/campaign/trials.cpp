/*
 * Plays games through a Driver and a Bot and boils each one down to a plain result. A game starts
 * from an empty data folder, or from a save that WriteSave puts there, which has to happen before
 * the Driver is made. Between raids a Steward works the lobby, and a failure there ends the run as
 * RaidEnd::Stuck. TestFire plays no raid: it brings a game to the lobby, then fires one weapon at
 * targets on a range of its own.
 */
#include "campaign/trials.h"

#include <numeric>

#include "bot/appraisal.h"
#include "bot/steward.h"
#include "engine/content/json.h"
#include "game/chapters/chapter_manager.h"
#include "game/combat/targeting/targetable.h"
#include "game/garage/behaviour/active_item_base.h"
#include "game/items/item_config_group.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/vitals/feedback/effect_pool_manager.h"
#include "playtest/prepared_save.h"

namespace cinder {

namespace {

// levelsBegun is capped at MostLevels, so that the copy below fits the result's fixed array.
RaidResult ResultOf(const RaidReport& report, const Driver& driver) {
  RaidResult result{.end = report.end,
                    .levelsBegun = std::min(static_cast<int>(report.levels.size()), MostLevels),
                    .levelsWon = report.LevelsWon(),
                    .errors = driver.Errors()};
  std::copy_n(report.levels.begin(), result.levelsBegun, result.levels.begin());
  return result;
}

void WriteSave(const Driver::Options& options, const Veteran& veteran) {
  // Chapter 7 gives slot 1 and one completed cycle, and the chapter numbers below then run from 6
  // to 10.
  const int slot = (veteran.chapter - 1) % ChaptersInCycle;
  ChapterSaveData map{.selectedChapterIndex = slot, .cyclesCompleted = (veteran.chapter - 1) / ChaptersInCycle};
  map.chapterNumbers.resize(ChaptersInCycle);
  std::iota(map.chapterNumbers.begin(), map.chapterNumbers.end(), veteran.chapter - slot);
  map.chapterStates.push_back({.chapterNumber = veteran.chapter, .isUnlocked = true});

  PreparedSave save(options.host.dataFolder);
  save.SkipTutorial();
  save.Put(ChapterManager::SaveKey, ToValue(map));
  for (const ItemType type : MembersOf<ItemType>()) {
    Value record = Value::Map({{"upgradeLevel", veteran.upgradeLevel}});
    // Without a loadout the record says nothing of unlocking; PlayRaidAs then unlocks by chapter
    // once the game runs.
    if (!veteran.loadout.empty()) record.Set("isUnlocked", true);
    save.Put(fmt::format("ItemProgress_{}", type), record);
  }
  if (!veteran.loadout.empty()) {
    std::vector<std::string> slots(EquipmentProgressionSystem::TotalSlotsCount);
    // The loadout may hold at most TotalSlotsCount kinds, since transform does not check the room.
    // After a shorter one the remaining slots stay empty strings.
    std::ranges::transform(veteran.loadout, slots.begin(), NameOf<ItemType>);
    save.Put("EquippedSlots", ToValue(slots));
  }
  save.Write();
}

bool AwaitLobby(Bot& bot) {
  return bot.Await([](const Look& look) { return look.state == "BattleState"; });
}

/// Counts the damage that it takes.
class Butt : public Component, public ITargetable {
 public:
  // The targets of a range all add to one total, which must outlive them.
  explicit Butt(float& total) : _total(total) {}

  Vec2 CenterPosition() const override { return Position(); }
  bool IsActivated() const override { return true; }
  bool IsDead() const override { return false; }
  void TakeDamage(float damage, DamageType /*damageType*/, bool /*isCritical*/) override { _total += damage; }

 private:
  float& _total;
};

Object& Make(std::string_view json, Object* parent = nullptr) {
  return Instantiate(Content::Get().LoadTemplate(ParseJson(json)), parent);
}

/// With the weapon where it would be in the middle of the starting grid, and the first target just past the plough.
float DamagePerSecond(Driver& driver, const Template& weapon, int targets) {
  constexpr Seconds WarmUp = 5;
  constexpr Seconds Measured = 120;
  Object& range =
      Make(R"({"position": [500, 0], "layer": "World", "BoxCollider": {"offset": [0, -5], "size": [100, 10]}})");
  float total = 0;
  for (int i = 0; i < targets; ++i) {
    Object& target = Make(R"({"layer": "Enemy", "BoxCollider": {"size": [0.7, 1.5]}})", &range);
    // The ground's top is at the range's height 0, so a target 1.5 high stands on it when centred
    // at 0.75. Three targets stand at 6, 7.2 and 8.4.
    target.SetLocalPosition({6 + 1.2F * static_cast<float>(i), 0.75F});
    target.Add<Butt>(total);
  }
  auto& item = Instantiate<ActiveItemBase>(weapon, &range, range.ToWorld({0, 2.75F}));
  // Each run starts the total afresh, so the warm-up's damage is left out, while the weapon and
  // the targets carry on as they were.
  const auto fireFor = [&](Seconds duration) {
    total = 0;
    for (Seconds time = 0; time < duration; time += Time::Delta()) {
      item.UpdateItem(Time::Delta());
      driver.Frame();
    }
  };
  fireFor(WarmUp);
  fireFor(Measured);
  // The next call builds its range at the same place, so this one must not stay.
  range.Destroy();
  return total / Measured;
}

}  // namespace

RaidResult PlayFirstRaid(const Driver::Options& options, PlayStyle style) {
  Driver driver(options);
  return ResultOf(Bot(driver, style, options.seed).PlayRaid(), driver);
}

RaidResult PlayRaidAs(const Driver::Options& options, const Veteran& veteran) {
  WriteSave(options, veteran);
  Driver driver(options);
  Bot bot(driver, veteran.style, options.seed);
  Steward steward(driver, bot);
  // An empty result reads as RaidEnd::Stuck with no level begun, which is how a failure before the
  // raid reaches the caller.
  if (!AwaitLobby(bot)) return {};
  // This has to come before ImproveEquipment, which chooses among the kinds unlocked by then.
  for (int chapter = 1; chapter <= veteran.chapter; ++chapter) Progression().UnlockItemsForChapter(chapter);
  if (veteran.loadout.empty() && !steward.ImproveEquipment()) return {};
  return steward.StartRaid() ? ResultOf(bot.PlayRaid(), driver) : RaidResult{};
}

CampaignResult PlayCampaign(const Driver::Options& options, int mostRaids, int chapters) {
  Driver driver(options);
  Bot bot(driver, PlayStyle::Careful, options.seed);
  Steward steward(driver, bot);
  CampaignResult result;
  for (int raid = 0; raid < mostRaids && result.chaptersWon < chapters && !result.isStuck; ++raid) {
    // A new save begins in its first raid. The chests are those of the chapter just raided, so the visit comes first.
    const int chapter = result.chaptersWon + 1;
    // The steps stop at the first that fails, which counts as a stuck raid and ends the loop. A
    // lost raid leaves chaptersWon as it was, so the same chapter is tried again.
    const bool hasBegun = raid == 0 || (steward.Visit() && steward.SelectChapter(chapter) && steward.StartRaid());
    const RaidEnd end = hasBegun ? bot.PlayRaid().end : RaidEnd::Stuck;
    // chaptersWon does not include this raid yet, so the try is counted for the chapter being
    // raided: entry 0 with none won, and the last, entry 5, with five or more.
    ++result.raids.at(std::min(static_cast<size_t>(result.chaptersWon), result.raids.size() - 1));
    if (chapter <= ChaptersInCycle) result.days = steward.DaysPassed() + 1;
    if (end == RaidEnd::Won) ++result.chaptersWon;
    result.isStuck = end == RaidEnd::Stuck;
  }
  result.errors = driver.Errors();
  return result;
}

RangeResult TestFire(const Driver::Options& options, ItemType type) {
  WriteSave(options, {});
  Driver driver(options);
  Bot bot(driver, PlayStyle::Careful);
  // An empty result would read as a kind that is no weapon, so this failure throws instead.
  if (!AwaitLobby(bot)) throw std::runtime_error("the game did not reach the lobby");
  const ItemProgress& kind = *Progression().GetItemProgress(type);
  if (kind.BaseData()->Category() != ItemCategory::Attacking) return {};

  EffectPoolManager::Instance->InitializePools();
  const Template& weapon = *Progression().ConfigGroup().GetPrefab(type, 1);
  const auto cells = static_cast<float>(kind.BaseData()->ShapeOffsets().size());
  // Damage is shared out over the cells of the weapon's shape: 60 a second from 3 cells gives 20.
  return {true, kind.Rarity(), DamagePerSecond(driver, weapon, 1) / cells, DamagePerSecond(driver, weapon, 3) / cells};
}

}  // namespace cinder
