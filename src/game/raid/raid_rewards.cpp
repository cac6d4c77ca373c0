/*
 * Draws what a finished raid pays: coins first, then piles of green, blue and purple fragments.
 * GenerateRewards takes the settings of the chapter selected at that moment and picks amounts and
 * chances by whether the raid was won. Until the first-reward stage is complete, the coins are
 * raised to a minimum and a machine gun pile is added.
 */
#include "game/raid/raid_rewards.h"

#include "game/chapters/chapter_manager.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/items/progression/item_progress.h"
#include "game/tutorial/tutorial_manager.h"

namespace cinder {
namespace {

// The very first reward is enough for the upgrade that the tutorial teaches.
constexpr int FirstCoins = 100;
constexpr int FirstFragments = 5;

int Scaled(int amount, float multiplier) {
  return static_cast<int>(std::ceil(multiplier * static_cast<float>(amount)));
}

bool Rolls(int percent) { return Random::Game().Range(0, 100) < percent; }

}  // namespace

void ChapterRewardSettings::Describe(Fields& fields) {
  fields("coinsLose", coinsLose);
  fields("coinsWin", coinsWin);
  fields("greenFragLose", greenFragLose);
  fields("greenFragWin", greenFragWin);
  fields("greenItemsQuantity", greenItemsQuantity);
  fields("blueChanceWin", blueChanceWin);
  fields("blueFragWin", blueFragWin);
  fields("blueItemsQuantityWin", blueItemsQuantityWin);
  fields("blueChanceLose", blueChanceLose);
  fields("blueFragLose", blueFragLose);
  fields("blueItemsQuantityLose", blueItemsQuantityLose);
  fields("purpleChanceWin", purpleChanceWin);
  fields("purpleFragWin", purpleFragWin);
  fields("purpleChanceLose", purpleChanceLose);
  fields("purpleFragLose", purpleFragLose);
  fields("coinMultiplier", coinMultiplier);
  fields("fragmentMultiplier", fragmentMultiplier);
}

const ChapterRewardSettings* RaidRewardConfig::GetSettingsForChapter(int chapterNumber) const {
  if (chapters.empty()) {
    Log::Error("RaidRewardConfig: список пуст!");
    return nullptr;
  }
  // Chapters count from 1, the list from 0. With three entries, chapter 7 is clamped to 3 and
  // reads index 2. The clamp needs at least one entry, hence the check above.
  return &chapters[static_cast<size_t>(std::clamp(chapterNumber, 1, static_cast<int>(chapters.size())) - 1)];
}

void RaidRewardCalculator::Describe(Fields& fields) {
  fields.Required("equipment", equipment);
  fields.Required("rewardConfig", rewardConfig);
}

int RaidRewardCalculator::GetCurrentChapter() {
  const ChapterManager* chapters = ChapterManager::Instance;
  return chapters != nullptr ? chapters->GetDisplayNumber(chapters->GetSelectedChapterIndex()) : 1;
}

Rewards RaidRewardCalculator::GenerateRewards(bool isWin) const {
  const ChapterRewardSettings* settings = rewardConfig->GetSettingsForChapter(GetCurrentChapter());
  if (settings == nullptr) return {};
  // Only read here: calls keep paying the first-time extras until the stage is completed
  // elsewhere.
  const bool isFirst = !TutorialManager::Instance->IsStageComplete(TrainingStage::FirstRewardGiven);

  const int coins = Scaled(isWin ? settings->coinsWin : settings->coinsLose, settings->coinMultiplier);
  // The minimum applies after scaling: a first loss worth 40 coins pays 100, a first win worth 150
  // stays at 150.
  Rewards rewards{
      std::make_shared<CurrencyReward>(CurrencyType::Coin, isFirst ? std::max(coins, FirstCoins) : coins, *equipment)};
  const auto addPile = [&](CardRarity rarity, const IntRange& ifWon, const IntRange& ifLost) {
    const int count = Scaled((isWin ? ifWon : ifLost).Random(), settings->fragmentMultiplier);
    rewards.push_back(std::make_shared<FragmentReward>(rarity, count, *equipment));
  };

  for (int piles = settings->greenItemsQuantity.Random(); piles > 0; --piles) {
    addPile(CardRarity::Green, settings->greenFragWin, settings->greenFragLose);
  }
  // Each try rolls on its own, so two tries can give zero, one or two piles.
  for (int tries = (isWin ? settings->blueItemsQuantityWin : settings->blueItemsQuantityLose).Random(); tries > 0;
       --tries) {
    if (Rolls(isWin ? settings->blueChanceWin : settings->blueChanceLose))
      addPile(CardRarity::Blue, settings->blueFragWin, settings->blueFragLose);
  }
  if (Rolls(isWin ? settings->purpleChanceWin : settings->purpleChanceLose)) {
    addPile(CardRarity::Purple, settings->purpleFragWin, settings->purpleFragLose);
  }
  // Comes on top of the drawn piles, for this one item and without the fragment multiplier.
  if (ItemProgress* gun = equipment->GetItemProgress(ItemType::MachineGun); isFirst && gun != nullptr) {
    rewards.push_back(std::make_shared<FragmentReward>(gun, FirstFragments, *equipment));
  }
  return rewards;
}

}  // namespace cinder
