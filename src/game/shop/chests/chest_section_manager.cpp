/*
 * Runs the two chests of the shop and the level they share. OnEnable loads the record and gives
 * each section its offer, whose handlers lead back here. Each way of opening goes through
 * GiveRewards first, and only if the pack opened does it take the payment or start the wait, and
 * add experience. These steps share one InOneWrite call, so that they are saved together. AddXP
 * turns experience into levels, which decide the contents of the next chest.
 */
#include "game/shop/chests/chest_section_manager.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "game/adverts/pay_with_advert.h"
#include "game/core/popups/ui_factory.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sounds.h"
#include "game/core/timers/day_rollover.h"
#include "game/core/timers/timer_service.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/shop/chests/chest_info_popup.h"
#include "game/shop/chests/chest_level_config.h"
#include "game/shop/chests/chest_section.h"
#include "game/shop/reward_pack.h"

namespace cinder {
namespace {

// What a chest costs and brings apart from its table, so that claiming and buying can share one
// path for both chests.
struct Terms {
  std::string_view timerId;
  TimeSpan freeInterval;
  int price = 0;
  int experience = 0;
  int bonusCoins = 0;  // on top of the table's
};

constexpr Terms LargeTerms{.timerId = ChestSectionManager::LargeTimerKey,
                           .freeInterval = TimeSpan::FromHours(1),
                           .price = ChestSectionManager::LargeChestCost,
                           .experience = 30};
constexpr Terms MegaTerms{.timerId = ChestSectionManager::MegaTimerKey,
                          .freeInterval = TimeSpan::FromHours(6),
                          .price = ChestSectionManager::MegaChestCost,
                          .experience = 200,
                          .bonusCoins = 500};
constexpr int MostSavedXP = 1'000'000;  // far beyond any level, and safe to add to

const Terms& TermsOf(ShopChest chest) { return chest == ShopChest::Large ? LargeTerms : MegaTerms; }

}  // namespace

void ChestSectionSaveData::Describe(Fields& fields) {
  fields("level", level);
  fields("xp", xp);
  fields("lastDailyResetTicks", lastDailyResetTicks);
  // Part of the record's format, though the waits are the timer service's.
  int64_t unused = 0;
  fields("lastLargeClaimTicks", unused);
  fields("lastMegaClaimTicks", unused);
}

void ChestSectionManager::Describe(Fields& fields) {
  fields.Required("largeChestSection", largeChestSection);
  fields.Required("megaChestSection", megaChestSection);
  fields.Required("infoButton", infoButton);
  fields.Required("tables", tables);
  fields.Required("equipment", equipment);
  fields.Required("progressionSlider", progressionSlider);
  fields.Required("levelText", levelText);
  fields.Required("expText", expText);
  fields.Required("chestLevelConfig", chestLevelConfig);
}

void ChestSectionManager::OnEnable() {
  SaveController::Instance->RegisterSaveable(this);
  // The order matters: InitializeSections draws progress from the loaded record, and CheckDay may
  // refresh the sections, which need their offers by then.
  LoadData();
  InitializeSections();
  CheckDay();
  DayRollover::OnDayRollover.Subscribe(WhileEnabled(), [this] { CheckDay(); });
}

void ChestSectionManager::OnDisable() {
  // The controller may already be gone when this component is disabled.
  if (SaveController::Instance) SaveController::Instance->UnregisterSaveable(this);
}

void ChestSectionManager::SaveData() { SaveController::Instance->SaveData(SaveKey, _record, Flush::Now); }

void ChestSectionManager::LoadData() {
  // Without a saved record the last reset counts as today, so a first visit is not taken for a
  // missed day.
  _record =
      SaveController::Instance->LoadData(SaveKey, ChestSectionSaveData{.lastDailyResetTicks = DailyReset::Today()});
  // With 9 entries in the config the top level is 10, so a saved 14 becomes 10. The upper limit is
  // at least 1 even for an empty config, as clamp requires.
  _record.level = std::clamp(_record.level, 1, chestLevelConfig->MaxLevel());
  _record.xp = std::clamp(_record.xp, 0, MostSavedXP);
}

void ChestSectionManager::InitializeSections() {
  largeChestSection->Setup({.timerId = LargeTimerKey,
                            .title = "Large Chest",
                            .price = LargeChestCost,
                            .onFree = [this] { TryClaimLargeFree(); },
                            .onBuy = [this] { BuyLarge(); }});
  megaChestSection->Setup({.timerId = MegaTimerKey,
                           .title = "Mega Chest",
                           .price = MegaChestCost,
                           .onFree = [this] { TryClaimMegaFree(); },
                           .onBuy = [this] { BuyMega(); },
                           .alwaysShowBuy = true,
                           .freeTicketCurrency = CurrencyType::MegaChestTicket});
  infoButton->OnClick.Subscribe(WhileEnabled(), [this] { ShowInfo(); });
  ShowProgress();
}

void ChestSectionManager::BoundFreeWaits() {
  for (const Terms* terms : {&LargeTerms, &MegaTerms}) {
    // The limits are the same intervals that ClaimFree starts the timers with: 1 hour for the
    // large chest and 6 for the mega chest.
    TimerService::Instance->SetLongestWait(terms->timerId, [interval = terms->freeInterval] { return interval; });
  }
}

void ChestSectionManager::CheckDay() {
  if (DailyReset::BringBack(_record.lastDailyResetTicks)) SaveData();
  if (DailyReset::IsDue(_record.lastDailyResetTicks)) DoDailyReset();
}

void ChestSectionManager::DoDailyReset() {
  // The record is dated before it is saved, so that the reset is not repeated on the same day.
  _record.lastDailyResetTicks = DailyReset::Today();
  largeChestSection->RefreshState();
  megaChestSection->RefreshState();
  SaveData();
}

void ChestSectionManager::TryClaimLargeFree() {
  // The timer is asked here too, so a claim does not rest on whether the button was showing.
  if (!TimerService::Instance->HasTimer(LargeTimerKey)) ClaimFree(ShopChest::Large);
}

void ChestSectionManager::TryClaimMegaFree() {
  CurrenciesController& wallet = *CurrenciesController::Instance;
  // A ticket is used before the free opening is considered. This path starts no timer, so a
  // running wait goes on unchanged and a free opening that is ready stays ready.
  if (wallet.HasAmount(CurrencyType::MegaChestTicket, 1)) {
    bool isOpen = false;
    SaveController::Instance->InOneWrite([&] {
      isOpen = GiveRewards(ShopChest::Mega);
      if (!isOpen) return;
      // The ticket is taken only once the pack has opened, so a failed opening costs nothing.
      wallet.Subtract(CurrencyType::MegaChestTicket, 1);
      AddXP(MegaTerms.experience);
    });
    if (isOpen) UiSound::Click();
  } else if (!TimerService::Instance->HasTimer(MegaTimerKey) && CanOpenPack()) {
    // CanOpenPack is asked before the advert, so that none is watched for a pack that could not
    // open. The advert may end after Answer has refreshed the section, so the claim refreshes it
    // again once the timer has started.
    const auto claim = [this] {
      ClaimFree(ShopChest::Mega);
      megaChestSection->RefreshState();
    };
    PayWithAdvert(this, "mega_chest_reward", megaChestSection->Buttons(), claim, UiSound::Error);
  }
}

void ChestSectionManager::ClaimFree(ShopChest chest) {
  bool isOpen = false;
  SaveController::Instance->InOneWrite([&] {
    // The contents are chosen before AddXP can raise the level, so the opening that reaches level
    // 3 still gives the contents of level 2.
    isOpen = GiveRewards(chest);
    if (!isOpen) return;
    const Terms& terms = TermsOf(chest);
    AddXP(terms.experience);
    // Reached only if the pack opened; otherwise the free chest can still be claimed.
    TimerService::Instance->StartTimer(terms.timerId, terms.freeInterval);
  });
  if (isOpen) UiSound::Click();
}

void ChestSectionManager::Buy(ShopChest chest) {
  const Terms& terms = TermsOf(chest);
  CurrenciesController& wallet = *CurrenciesController::Instance;
  bool isOpen = false;
  SaveController::Instance->InOneWrite([&] {
    // The balance is tested first, so with 29 diamonds the large chest at 30 gives nothing. A pack
    // that does not open ends the same way, with the wallet untouched and the error sound played.
    isOpen = wallet.HasAmount(CurrencyType::Premium, terms.price) && GiveRewards(chest);
    if (!isOpen) return;
    wallet.Subtract(CurrencyType::Premium, terms.price);
    AddXP(terms.experience);
  });
  if (!isOpen) return UiSound::Error();
  UiSound::Play(SoundEffectType::PurchasePremiumSound);
}

bool ChestSectionManager::GiveRewards(ShopChest chest) {
  Rewards rewards;
  // The mega chest puts its 500 coins ahead of the table's rewards; the large one has no bonus and
  // adds no entry.
  if (const int coins = TermsOf(chest).bonusCoins; coins > 0) {
    rewards.push_back(std::make_shared<CurrencyReward>(CurrencyType::Coin, coins, *equipment));
  }
  // Contents limits the level to the last one in the tables, so a chest level beyond them still
  // gives the last contents.
  for (const ChestRewardEntry& entry : tables->Contents(chest, _record.level)) {
    rewards.push_back(RewardFactory::Create(entry, *equipment));
  }
  return OpenPack(rewards, *equipment);
}

void ChestSectionManager::AddXP(int amount) {
  const ChestLevelConfig& levels = *chestLevelConfig;
  // At the top level the experience is dropped, with nothing to save or redraw.
  if (levels.IsMaxLevel(_record.level)) return;
  _record.xp += amount;
  // One gain can bring several levels. If levels 1 and 2 take 100 and 150, then 90 plus 200 makes
  // 290, which leaves 190 at level 2 and 40 at level 3. The test for the top level must stay in
  // the condition: there the requirement is 0, which any experience meets, and the loop would not
  // end.
  while (!levels.IsMaxLevel(_record.level) && _record.xp >= levels.GetExpForNextLevel(_record.level)) {
    _record.xp -= levels.GetExpForNextLevel(_record.level);
    ++_record.level;
  }
  ShowProgress();
  SaveData();
}

void ChestSectionManager::ShowProgress() {
  const bool atTop = chestLevelConfig->IsMaxLevel(_record.level);
  const int required = chestLevelConfig->GetExpForNextLevel(_record.level);
  levelText->SetText(fmt::format("LV.{}", _record.level));
  expText->SetText(atTop ? "MAX" : fmt::format("{}/{} XP", _record.xp, required));
  // At the top the requirement is 0, so the bar is set full instead of dividing by it. Below the
  // top the config allows only positive requirements: 45 of 60 gives 0.75.
  progressionSlider->SetValue(atTop ? 1 : static_cast<float>(_record.xp) / static_cast<float>(required));
}

void ChestSectionManager::ShowInfo() {
  UIFactory::Instance->CreatePopup<ChestInfoPopup>(PopupsName::ChestInfo, CanvasParentName::INTERACT,
                                                   [this](ChestInfoPopup& popup) { popup.Initialize(_record.level); });
  UiSound::Click();
}

}  // namespace cinder
