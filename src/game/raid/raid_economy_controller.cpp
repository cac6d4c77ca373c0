/*
 * Handles the raid's coins, which live in the shared wallet as RaidCoin; this class holds only the
 * prices, the rewards and the cards' effect on them. Initialize has to come after the content is
 * read and before a reward is paid, since it creates the MissionReward stat from the configured
 * amount. Cards reach it as a registered listener.
 */
#include "game/raid/raid_economy_controller.h"

#include "game/cards/card_manager.h"
#include "game/core/game_logger.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/items/raid_context.h"
#include "game/tutorial/tutorial_manager.h"

namespace cinder {
namespace {

constexpr float FirstChapterBonus = 5;  // coins a level

CurrenciesController& Wallet() { return *CurrenciesController::Instance; }

int InstantCoinsOf(const CardConfig& card) {
  switch (card.CustomEffect()) {
    case CardEffectType::SilverCoin_Instant10: return 10;
    case CardEffectType::SilverCoin_Instant20: return 20;
    case CardEffectType::SilverCoin_Instant30: return 30;
    default: return 0;
  }
}

}  // namespace

void RaidEconomyController::Describe(Fields& fields) {
  fields("refreshCost", refreshCost);
  fields("missionRewardCoins", missionRewardCoins);
  fields("startingCoins", startingCoins);
  fields("MaxMissionReward", MaxMissionReward);
}

void RaidEconomyController::Initialize() {
  _stats.emplace(StatType::MissionReward, Stat(static_cast<float>(missionRewardCoins)));
  RaidContext::Get().economy = this;
  CardManager::Instance->RegisterListener(this);
}

int RaidEconomyController::GetCurrentRaidCoins() { return Wallet().GetAmount(CurrencyType::RaidCoin); }

bool RaidEconomyController::TrySpendForRefresh() const {
  // The balance is checked first, so a refresh the player cannot afford leaves the wallet
  // untouched.
  return Wallet().HasAmount(CurrencyType::RaidCoin, refreshCost) &&
         Wallet().Subtract(CurrencyType::RaidCoin, refreshCost);
}

void RaidEconomyController::AwardMissionReward() {
  // The cap applies to the stat alone and the bonus comes on top: a stat of 10 pays 15 while the
  // stage is incomplete, and one of 42 is cut to 30 and pays 35. Rounding comes last.
  float coins = std::min(_stats.at(StatType::MissionReward).Value(), MaxMissionReward);
  if (!TutorialManager::Instance->IsStageComplete(TrainingStage::Chapter2Unlock)) coins += FirstChapterBonus;
  Wallet().Add(CurrencyType::RaidCoin, RoundToInt(coins));
  GameLogger::Log("RaidEconomyController: Начислено {} монет за волну (ограничено максимумом {}).", coins,
                  MaxMissionReward);
}

// Sets the amount rather than adding to it, so coins left from an earlier raid do not carry over.
void RaidEconomyController::GiveStartingCoins() const { Wallet().SetAmount(CurrencyType::RaidCoin, startingCoins); }

void RaidEconomyController::ResetRaidCoins() { Wallet().SetAmount(CurrencyType::RaidCoin, 0, /*save=*/false); }

bool RaidEconomyController::CanAcceptCard(const CardConfig& card) const {
  // A global card is taken if it changes the level reward or pays coins at once; one that does
  // neither is refused.
  return card.Category() == CardCategory::Global &&
         (card.Modifies(StatType::MissionReward) || InstantCoinsOf(card) > 0);
}

void RaidEconomyController::ApplyCard(const CardConfig& card) {
  // Modifiers are recorded per card so that RemoveCard can undo them. Instant coins are not: they
  // stay in the wallet when the card goes.
  appliedMissionRewardModifiers.Apply(card, _stats);
  if (const int coins = InstantCoinsOf(card); coins > 0) {
    Wallet().Add(CurrencyType::RaidCoin, coins);
    GameLogger::Log("RaidEconomyController: +{} Silver Coins!", coins);
  }
}

}  // namespace cinder
