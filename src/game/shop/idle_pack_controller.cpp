/*
 * Runs one button whose state is read from the timer service: no timer under `TimerId` means a
 * pack can be claimed, a timer means waiting. Claiming starts the timer; its completion, or a skip
 * paid for with an advert, makes the button ready again. The saved record holds just the day's
 * skips and their stamp, and it is filled up again when that stamp is due. `Initialize` has to run
 * first, as it loads the record and makes the subscriptions.
 */
#include "game/shop/idle_pack_controller.h"

#include <stdexcept>

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/adverts/pay_with_advert.h"
#include "game/core/global_events.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sounds.h"
#include "game/core/timers/day_rollover.h"
#include "game/core/timers/global_timer_tick.h"
#include "game/core/timers/timer_service.h"
#include "game/core/widgets/notification_badge.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/rewards/reward_factory.h"
#include "game/shop/reward_pack.h"

namespace cinder {
namespace {

constexpr float CoinChance = 0.5F;
constexpr int Coins = 50;
constexpr float DiamondChance = 0.75F;  // of the packs without coins
constexpr int Diamonds = 10;
constexpr float BlueChance = 0.35F;
constexpr float PurpleChance = 0.1F;

bool IsWaiting() { return TimerService::Instance->HasTimer(IdlePackController::TimerId); }

}  // namespace

void IdlePackController::Describe(Fields& fields) {
  fields("packIntervalMinutes", packIntervalMinutes);
  fields.Required("packButton", packButton);
  fields.Required("buttonText", buttonText);
  fields.Required("countdownText", countdownText);
  fields.Required("adIcon", adIcon);
  fields.Required("badge", badge);
  fields.Required("equipment", equipment);
}

void IdlePackController::Initialize() {
  if (!TimerService::Instance) throw std::logic_error("TimerService отсутствует в сцене!");
  // The interval is copied into the callable, which therefore doesn't depend on this component's
  // lifetime.
  TimerService::Instance->SetLongestWait(TimerId, [wait = TimeSpan::FromMinutes(packIntervalMinutes)] { return wait; });
  LoadData();
  if (_skips.IsDue()) ResetDailyCounters();

  GlobalEvents::OnBattleMenuOpened.Subscribe(this, &IdlePackController::HandleLobbyOpened);
  // The per-tick countdown runs only while the lobby is open: `HandleLobbyOpened` registers it
  // under `this`, and the same key takes it off here.
  GlobalEvents::OnBattleMenuClosed.Subscribe(this, [this] { GlobalTimerTick::Instance->UnregisterTimer(this); });
  TimerService::Instance->OnTimerCompleted.Subscribe(this, [this](std::string_view id) {
    if (id == TimerId) RefreshUI();
  });
  DayRollover::OnDayRollover.Subscribe(this, [this] {
    // The stamp is brought back before it is tested, so that `IsDue` judges the corrected value.
    if (_skips.BringBack()) SaveData();
    if (_skips.IsDue()) ResetDailyCounters();
  });
  packButton->OnClick.Subscribe(this, &IdlePackController::OnPackButtonClick);
  RefreshUI();
}

void IdlePackController::SaveData() { SaveController::Instance->SaveData(SaveKey, _skips); }

void IdlePackController::LoadData() { _skips = DailyAllowance::Load(SaveKey, MaxAdSkipsPerDay); }

Rewards IdlePackController::GenerateIdlePackRewards() const {
  Random& dice = Random::Game();
  Rewards rewards;
  const auto addFragments = [&](CardRarity rarity, int count) {
    rewards.push_back(std::make_shared<FragmentReward>(rarity, count, *equipment));
  };
  // At most one currency per pack: 50 % hold coins, 0.5 × 0.75 = 37.5 % hold premium currency, and
  // the remaining 12.5 % hold neither.
  if (dice.Chance(CoinChance)) {
    rewards.push_back(std::make_shared<CurrencyReward>(CurrencyType::Coin, Coins, *equipment));
  } else if (dice.Chance(DiamondChance)) {
    rewards.push_back(std::make_shared<CurrencyReward>(CurrencyType::Premium, Diamonds, *equipment));
  }
  // The number of piles is rolled once, when the loop starts, while the size of each green pile is
  // rolled anew. Blue and purple below are rolled independently, so one pack can hold both.
  for (int piles = IntRange(2, 3).Random(); piles > 0; --piles)
    addFragments(CardRarity::Green, IntRange(1, 3).Random());
  if (dice.Chance(BlueChance)) {
    for (int piles = IntRange(1, 2).Random(); piles > 0; --piles) addFragments(CardRarity::Blue, 1);
  }
  if (dice.Chance(PurpleChance)) addFragments(CardRarity::Purple, 1);
  return rewards;
}

void IdlePackController::HandleLobbyOpened() {
  GlobalTimerTick::Instance->RegisterTimer(this, [this] { UpdateCountdown(); });
  RefreshUI();
}

void IdlePackController::OnPackButtonClick() {
  if (!IsWaiting()) {
    ClaimPack();
  } else if (_skips.remainingAd > 0) {
    PayWithAdvert(
        this, "idle_pack_skip", {packButton}, [this] { SkipWait(); }, UiSound::Error);
  } else {
    UiSound::Error();
  }
}

void IdlePackController::ClaimPack() {
  bool isOpen = false;
  // The rewards and the start of the wait share one write, so that neither is saved without the
  // other. If the popup did not open, no wait starts and the player can press again.
  SaveController::Instance->InOneWrite([&] {
    isOpen = OpenPack(GenerateIdlePackRewards(), *equipment);
    if (isOpen) StartCooldown();
  });
  if (isOpen) UiSound::Click();
}

void IdlePackController::StartCooldown() {
  TimerService::Instance->StartTimer(TimerId, TimeSpan::FromMinutes(packIntervalMinutes));
  RefreshUI();
}

void IdlePackController::SkipWait() {
  --_skips.remainingAd;
  SaveData();  // first, so that the count reaches the disk no later than the end of the wait
  TimerService::Instance->CancelTimer(TimerId);
  RefreshUI();
}

void IdlePackController::ResetDailyCounters() {
  _skips = DailyAllowance::Full(MaxAdSkipsPerDay);
  SaveData();
  RefreshUI();
}

void IdlePackController::RefreshUI() {
  // Three looks follow: ready shows the badge, waiting with skips left shows the advert icon and a
  // text such as "SKIP(2)", and waiting without skips shows the plain name beside the countdown.
  const bool canSkip = IsWaiting() && _skips.remainingAd > 0;
  badge->SetShown(!IsWaiting());
  adIcon->SetActive(canSkip);
  countdownText->GetObject().SetActive(IsWaiting());
  buttonText->SetText(canSkip ? fmt::format("SKIP({})", _skips.remainingAd) : "Idle Pack");
  UpdateCountdown();
}

void IdlePackController::UpdateCountdown() {
  // The division drops fractions of a second, and whole hours are left out of the text: 1799 s
  // reads "29:59".
  const int64_t seconds = TimerService::Instance->GetRemainingTime(TimerId).ticks / TimeSpan::TicksPerSecond;
  countdownText->SetText(IsWaiting() ? fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60) : "");
}

}  // namespace cinder
