/*
 * Plays a raid through the driver by looking at the screen and tapping controls. PlayRaid
 * alternates garage and level until the garage no longer follows, then waits for the result and
 * the way back. All waiting goes through Await, which also picks cards and dismisses popups
 * between looks, so callers need not clear the way themselves. The record in _level is filled
 * during those waits and copied into the report after each level.
 */
#include "bot/bot.h"

#include "bot/appraisal.h"
#include "game/cards/views/card_ui.h"
#include "game/raid/raid_economy_controller.h"
#include "game/raid/raid_manager.h"

namespace cinder {

namespace {

constexpr std::string_view AttackButton = "RaidUIHandler.attackButton";
constexpr std::string_view RefreshButton = "RaidUIHandler.refreshButton";
constexpr Seconds Glance = 0.25F;
constexpr Seconds LongestLevel = 600;

/// The ends of the names of buttons that get rid of a popup at no cost, the ones that decline first.
constexpr std::array<std::string_view, 8> WaysOut{"giveUpButton",  "skipButton",     "declineButton", "noThanksButton",
                                                  "notMuchButton", "continueButton", "claimButton",   "closeButton"};

bool IsInGarage(const Look& look) { return look.phase == "Garage" && look.FindControl(AttackButton) != nullptr; }
bool ShowsResult(const Look& look) { return look.HasPopup("Win") || look.HasPopup("Lose"); }

bool CanRefresh(const Look& look) {
  return look.CanUse(RefreshButton) &&
         look.wallet->at("RaidCoin") >= RaidManager::Instance->RaidEconomies().RefreshCost();
}

}  // namespace

int RaidReport::LevelsWon() const {
  // The last level counts as won only if the raid was: three levels and a lost raid give 2. The
  // cast comes before the subtraction, which would wrap around for an unsigned size of 0.
  return std::max(static_cast<int>(levels.size()) - (end == RaidEnd::Won ? 0 : 1), 0);
}

RaidReport Bot::PlayRaid() {
  RaidReport report;
  do {
    if (_driver.TakeLook().phase != "Level" && !PlayGarage()) return report;
    const bool ended = PlayLevel();
    // A level that ran out of time is recorded too, before the raid is given up.
    report.levels.push_back(_level);
    if (!ended) return report;
  } while (IsInGarage(_driver.TakeLook()));

  if (!Await(ShowsResult)) return report;
  // Read before the next Await, which may dismiss the popup that tells a win from a loss.
  const bool won = _driver.TakeLook().HasPopup("Win");
  if (Await([](const Look& look) { return look.state == "BattleState"; }))
    report.end = won ? RaidEnd::Won : RaidEnd::Lost;
  return report;
}

bool Bot::FitOut() {
  constexpr int MostRounds = 40;
  const auto isClear = [](const Look& look) {
    // The tutorial popup may stay open while items are moved; with any other popup the garage is
    // not clear.
    return IsInGarage(look) && look.popups.size() == (look.HasPopup("YourTutorialPopup") ? 1U : 0U);
  };
  // Decided once for all rounds. A careful player refreshes whenever he can, without a roll of the
  // dice.
  const bool botherToRefresh = _style == PlayStyle::Careful || _dice.Chance(0.5F);
  bool isHeldUp = false;  // by a lesson, which even a careless player has to get right

  for (int round = 0; round < MostRounds && Await(isClear); ++round) {
    _driver.Wait(1);
    if (_style == PlayStyle::Careful || isHeldUp) {
      _fitter.FitCarefully();
    } else {
      _fitter.FitCarelessly();
    }
    const Look look = _driver.TakeLook();
    // Even a player who does not bother to refresh does so when he cannot attack otherwise.
    if (CanRefresh(look) && (botherToRefresh || !look.CanUse(AttackButton))) {
      _driver.Tap(RefreshButton);
    } else if (look.CanUse(AttackButton)) {
      return true;
    } else if (std::exchange(isHeldUp, true)) {
      // The first round without a way on just sets isHeldUp, so the next one is fitted carefully.
      // If that does not help either, a pair is merged.
      _fitter.MergeAPair();
    }
  }
  return false;
}

bool Bot::PlayGarage() {
  return FitOut() && Use(AttackButton) && Await([](const Look& look) { return look.phase == "Level"; });
}

bool Bot::PlayLevel() {
  LevelWatch watch(_level);
  const auto isOver = [&](const Look& look) {
    watch.Note(look);
    // A second chance ends the level as well: PlayRaid then leaves its loop and waits for the
    // result.
    return IsInGarage(look) || ShowsResult(look) || look.HasPopup("SecondChance");
  };
  return Await(isOver, LongestLevel);
}

bool Bot::Await(const std::function<bool(const Look&)>& wanted, Seconds limit) {
  // A limit of 600 seconds allows 2401 looks, and a limit of 0 still allows one. The extra second
  // that PickACard waits is not counted.
  for (int glances = RoundToInt(limit / Glance); glances >= 0; --glances) {
    const Look look = _driver.TakeLook();
    // Tested before anything is tapped, or a popup that the caller waits for could be dismissed
    // unseen.
    if (wanted(look)) return true;
    if (!PickACard(look)) Dismiss(look);
    _driver.Wait(Glance);
  }
  return false;
}

bool Bot::Use(std::string_view controlName, Seconds limit) {
  return Await([controlName](const Look& look) { return look.CanUse(controlName); }, limit) && _driver.Tap(controlName);
}

bool Bot::PickACard(const Look& look) {
  if (!look.HasPopup("CardReward")) return false;
  // The cards are dealt one after the other.
  _driver.Wait(1);
  // A fresh look, since the one passed in may predate some of the cards.
  std::vector<Look::Control> offer = _driver.TakeLook().controls;
  std::erase_if(offer,
                [](const Look::Control& control) { return !control.usable || control.name != "CardUI.actionButton"; });
  if (offer.empty()) return false;

  const auto worth = [&](const Look::Control& card) {
    return Worth(*card.component->GetObject().GetInParent<CardUI>()->Card(), look);
  };
  _driver.Tap(
      CentreOf((_style == PlayStyle::Careful ? *std::ranges::max_element(offer, {}, worth) : _dice.Pick(offer)).rect));
  const int size = static_cast<int>(offer.size());
  // The first offer sets the minimum outright; after that, offers of 3 and then 2 leave 2.
  _level.smallestOffer = ++_level.offers == 1 ? size : std::min(_level.smallestOffer, size);
  return true;
}

bool Bot::Dismiss(const Look& look) {
  // The names form the outer loop, so their order decides and not that of the controls: a usable
  // skipButton is tapped before a closeButton that is listed ahead of it on the screen.
  for (const std::string_view wayOut : WaysOut) {
    for (const Look::Control& control : look.controls) {
      if (!control.usable || !control.name.ends_with(wayOut)) continue;
      _driver.Tap(CentreOf(control.rect));
      return true;
    }
  }
  return false;
}

}  // namespace cinder
