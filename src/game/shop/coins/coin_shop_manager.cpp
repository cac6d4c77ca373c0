/*
 * Runs the coin shop: it loads the day's advert claims, sets up the sections and turns their
 * clicks into purchases or free claims. Two saved values drive the free slot: the stamp of the
 * outright claim, read afresh at each check, and the advert allowance, kept in _adClaims. Either
 * can roll over without the other. Payment and coins go through one save write, and RefreshAll
 * brings the sections into line after a free claim.
 */
#include "game/shop/coins/coin_shop_manager.h"

#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "game/adverts/pay_with_advert.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sounds.h"
#include "game/core/timers/day_rollover.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/rewards/reward_fly_spawner.h"
#include "game/shop/coins/coin_section.h"

namespace cinder {
namespace {

constexpr size_t FreeSlot = 0;
// The free claim's stamp is packed: ticks in the low 62 bits, and above them a mark that says UTC.
constexpr int64_t UtcMark = int64_t{1} << 62;
constexpr int64_t TicksMask = UtcMark - 1;

}  // namespace

bool CoinShopManager::IsAvailable() {
  // The mask drops the mark, so a stamp of UtcMark | 5 reads as 5 ticks, and so does a bare 5.
  DateTime claimed(SaveController::Instance->LoadData<int64_t>(LastFreeKey) & TicksMask);
  if (DailyReset::BringBack(claimed)) SaveController::Instance->SaveData(LastFreeKey, claimed.Ticks() | UtcMark);
  return DailyReset::IsDue(claimed);
}

void CoinShopManager::MarkClaimed() {
  SaveController::Instance->SaveData(LastFreeKey, Time::UtcNow().Ticks() | UtcMark, Flush::Now);
}

void CoinShopManager::Describe(Fields& fields) {
  fields.Required("sections", sections);
  fields("coinAmounts", coinAmounts);
  fields("premiumCosts", premiumCosts);
  fields("maxAd", maxAd);
}

void CoinShopManager::Validate() {
  // Buy and GrantCoins index these lists unchecked and rely on this test. The default lists have
  // three entries, so they fit exactly three sections.
  if (coinAmounts.size() != sections.size() || premiumCosts.size() != sections.size()) {
    throw ContentError("every section needs its coin amount and its premium cost");
  }
}

void CoinShopManager::OnEnable() {
  SaveController::Instance->RegisterSaveable(this);
  DayRollover::OnDayRollover.Subscribe(WhileEnabled(), [this] {
    if (_adClaims.BringBack()) SaveData();
    if (_adClaims.IsDue()) {
      DoDailyReset();
    } else {
      RefreshAll();  // the free claim keeps its own stamp
    }
  });
  LoadData();
  for (size_t i = 0; i < sections.size(); ++i) {
    sections[i]->Setup(coinAmounts.at(i), i == FreeSlot, premiumCosts.at(i), [this, i] { OnSectionClicked(i); });
  }
  // This needs the loaded allowance, and the sections already set up, because the reset refreshes
  // them.
  if (_adClaims.IsDue()) DoDailyReset();
  RefreshAll();
}

void CoinShopManager::OnDisable() {
  // The save controller may already be gone when this component is disabled.
  if (SaveController::Instance) SaveController::Instance->UnregisterSaveable(this);
}

void CoinShopManager::SaveData() { SaveController::Instance->SaveData(SaveKey, _adClaims, Flush::Now); }

void CoinShopManager::LoadData() { _adClaims = DailyAllowance::Load(SaveKey, maxAd); }

void CoinShopManager::OnSectionClicked(size_t index) {
  if (index != FreeSlot) {
    Buy(index);
  } else if (IsAvailable()) {
    SaveController::Instance->InOneWrite([this] {
      // The stamp comes before the coins: GiveFreeCoins ends in RefreshAll, which reads the stamp
      // and would otherwise still offer "CLAIM".
      MarkClaimed();
      GiveFreeCoins();
    });
  } else if (_adClaims.remainingAd > 0) {
    const auto claim = [this] {
      SaveController::Instance->InOneWrite([this] {
        // Counted down here and not at the click, so that a click alone uses up nothing. It must
        // precede GiveFreeCoins, which saves and shows the new count.
        --_adClaims.remainingAd;
        GiveFreeCoins();
      });
    };
    PayWithAdvert(this, "coin_shop_free", {sections[FreeSlot]->ActionButton()}, claim, UiSound::Error);
  } else {
    UiSound::Error();
  }
}

void CoinShopManager::Buy(size_t index) {
  bool isPaid = false;
  // Price and coins share one write, so no save holds the one without the other. The lambda fills
  // a local by reference and so has to run before InOneWrite returns.
  SaveController::Instance->InOneWrite([&] {
    isPaid = CurrenciesController::Instance->Subtract(CurrencyType::Premium, premiumCosts[index]);
    if (isPaid) GrantCoins(index);
  });
  if (!isPaid) return UiSound::Error();
  UiSound::Play(SoundEffectType::PurchasePremiumSound);
}

void CoinShopManager::GiveFreeCoins() {
  GrantCoins(FreeSlot);
  UiSound::Play(SoundEffectType::PurchaseCoinsSound);
  SaveData();
  RefreshAll();
}

void CoinShopManager::GrantCoins(size_t index) {
  const CoinSection& section = *sections[index];
  // The coins are added now; the callback that shows them travels with the flying icons and is
  // called from there.
  auto show = CurrenciesController::Instance->AddShownLater(CurrencyType::Coin, coinAmounts[index]);
  RewardFlySpawner::Instance->Spawn(section.GetIconSprite(), coinAmounts[index], section.GetIconWorldPos(),
                                    FlyTargetId::Currency, [show = std::move(show)](int /*amount*/) { show(); });
}

void CoinShopManager::DoDailyReset() {
  _adClaims = DailyAllowance::Full(maxAd);
  SaveData();
  RefreshAll();
}

void CoinShopManager::RefreshAll() {
  const bool firstFreeAvailable = IsAvailable();
  for (const Ref<CoinSection>& section : sections) section->Refresh(firstFreeAvailable, _adClaims.remainingAd);
}

}  // namespace cinder
