/*
 * Offers cards to pick from when the player gains a level. A raid's start fills a pool with the
 * cards that suit the equipped items and are not owned, and refills the reroll and collect-all
 * attempts. A level-up draws from the pool, or takes a lesson's fixed cards, and opens the popup
 * with them. Drawing leaves the pool as it was, so a card that was passed over can come again;
 * only `OnPlayerChoseCards` and the raid's end take cards out.
 */
#include "game/cards/card_reward_system.h"

#include "game/cards/card_inventory.h"
#include "game/cards/card_library.h"
#include "game/cards/tutorial_card_config.h"
#include "game/cards/views/card_reward_popup.h"
#include "game/core/global_events.h"
#include "game/core/popups/ui_factory.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/tutorial/tutorial_manager.h"

namespace cinder {

// With `left` at 2 this gives true, true, then false; a refusal changes nothing, so the number
// never falls below zero here.
bool Attempts::TryUse() {
  if (left <= 0) return false;
  --left;
  return true;
}

void CardRewardSystem::Describe(Fields& fields) {
  fields("rewardCardCount", rewardCardCount);
  fields("maxRerollAttempts", _rerolls.max);
  fields("maxCollectAllAttempts", _collectAlls.max);
  fields.Required("_cardLibraryInstance", _cardLibraryInstance);
  fields.Required("equipmentProgressionSystem", equipmentProgressionSystem);
  fields.Required("cardInventory", cardInventory);
  fields.Required("tutorialCardConfig", tutorialCardConfig);
}

void CardRewardSystem::OnEnable() {
  GlobalEvents::OnRaidStarted.Subscribe(WhileEnabled(), [this] { OnRaidStarted(); });
  GlobalEvents::OnRaidEnded.Subscribe(WhileEnabled(), [this] { OnRaidEnded(); });
  GlobalEvents::OnPlayerLevelUp.Subscribe(WhileEnabled(), [this](int newLevel) { OnPlayerLevelUp(newLevel); });
}

CardList CardRewardSystem::GetRandomCardsFromCache(int count) const {
  // Drawn from a copy, so an offer does not use up the pool.
  CardList rest = _availableCardsCache;
  CardList drawn;
  while (std::ssize(drawn) < count && !rest.empty()) {
    drawn.push_back(Random::Game().Pick(rest));
    // Keeps a card from appearing twice in one offer, and ends the loop when the pool is small:
    // asked for 3 with 2 left, it returns 2.
    std::erase(rest, drawn.back());
  }
  return drawn;
}

void CardRewardSystem::OnPlayerChoseCards(const CardList& cards) {
  for (const CardConfig* card : cards) std::erase(_availableCardsCache, card);
}

void CardRewardSystem::OnRaidStarted() {
  GameLogger::Log("CardRewardSystem: RaidStarted → пересчитываем список доступных карт.");
  // Runs once for the raid, so an item equipped or upgraded later does not widen the pool until
  // the next raid starts.
  RebuildAvailableCardsCache();
  _rerolls.Refill();
  _collectAlls.Refill();
}

void CardRewardSystem::OnRaidEnded() {
  GameLogger::Log("CardRewardSystem: ChapterFinished → очищаем кеш доступных карт.");
  _availableCardsCache.clear();
}

void CardRewardSystem::OnPlayerLevelUp(int newLevel) {
  GameLogger::Log("CardRewardSystem: OnPlayerLevelUp({}) → показываем {} карт.", newLevel, rewardCardCount);
  const TutorialCardEntry* lesson = tutorialCardConfig->GetEntryFor(newLevel);
  // A lesson's cards are taken as they stand, without a look at the pool, the loadout or what is
  // owned.
  const CardList offer = lesson != nullptr ? lesson->cards : GetRandomCardsFromCache(rewardCardCount);
  if (lesson != nullptr) {
    TutorialManager& tutorial = *TutorialManager::Instance;
    // Until the first victory is complete, each lesson starts the perk stage over; after it, the
    // lesson's cards are offered but the stage is left alone.
    if (!tutorial.IsStageComplete(TrainingStage::FirstVictory)) tutorial.ResetStage(TrainingStage::SelectPerk);
    GameLogger::Log("[CardReward] Tutorial override: выдаём {} специальных карт для уровня {}", offer.size(), newLevel);
  } else {
    GameLogger::Log("[CardReward] Стандартный режим: выдаём {} случайных карт", offer.size());
  }
  UIFactory::Instance->CreatePopup<CardRewardPopup>(
      PopupsName::CardReward, CanvasParentName::DEFAULT,
      [&](CardRewardPopup& popup) { popup.Initialize(offer, *this, lesson != nullptr); });
}

void CardRewardSystem::RebuildAvailableCardsCache() {
  _availableCardsCache.clear();
  for (const CardConfig* card : _cardLibraryInstance->Library().AllCards()) {
    // The inventory is asked as well, so cards that are already owned when a raid starts are not
    // offered again.
    if (SuitsLoadout(*card) && !cardInventory->HasCard(card->Id())) _availableCardsCache.push_back(card);
  }
  GameLogger::Log("CardRewardSystem: RebuildAvailableCardsCache → итог {} карт в кеше.", _availableCardsCache.size());
}

bool CardRewardSystem::SuitsLoadout(const CardConfig& card) const {
  if (card.Category() == CardCategory::Global) return true;
  for (const ItemProgress* item : equipmentProgressionSystem->GetEquippedItems()) {
    // The first equipped item of the type decides, and later ones are not looked at. For a card
    // that needs level 3, an item at 2 rules it out and one at 3 lets it in.
    if (item->Type() == card.TargetItemType()) return item->UpgradeLevel() >= card.RequiredItemLevel();
  }
  // No item of the card's type is equipped, so the card would have nothing to act on.
  return false;
}

}  // namespace cinder
