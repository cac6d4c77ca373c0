/*
 * Keeps one saved record of the bundle, holding whether it was granted and when its offer window
 * ends, and grants the bundle once. Queries about the window pass through EvaluateExpiration,
 * which starts a new window when the old one has run out, so asking for the time left can write
 * the save. Initialize has to run first, because it loads the record. After the grant the window
 * is no longer renewed.
 */
#include "game/offers/full_no_ads_offer_service.h"

#include "engine/time/time.h"
#include "game/adverts/ads_service.h"
#include "game/core/sound/sounds.h"
#include "game/core/timers/time_format.h"
#include "game/core/timers/timer_service.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/items/progression/equipment_progression_system.h"

namespace cinder {

void FullNoAdsOfferState::Describe(Fields& fields) {
  fields("expireAtTicks", expireAtTicks);
  fields("purchased", purchased);
  fields("timerStarted", timerStarted);
  fields("hasResetTimerOnce", hasResetTimerOnce);
}

void FullNoAdsOfferService::Describe(Fields& fields) {
  fields("coinReward", coinReward);
  fields("premiumReward", premiumReward);
  fields("megaChestReward", megaChestReward);
  fields("aDTicketReward", aDTicketReward);
  fields.Required("boltLancerProgress", boltLancerProgress);
  fields.Required("reactoPulseProgress", reactoPulseProgress);
  fields("offerHours", offerHours);
  fields.Required("_equipment", _equipment);
}

void FullNoAdsOfferService::Initialize() {
  if (!ClaimInstance()) return;
  _state = SaveController::Instance->LoadData<FullNoAdsOfferState>(KEY_FULL_NO_ADS_STATE);
  // A player without a record gets a first window here, before any popup has been shown;
  // ResetTimerOnFirstPopup restarts it once later.
  if (!IsPurchased() && !TimerStarted()) StartWindow();
  EvaluateExpiration();
}

void FullNoAdsOfferService::TryPurchase() {
  if (IsPurchased()) return;
  EvaluateExpiration();
  // The event is raised only after Grant has finished, so its listeners already find IsPurchased
  // true.
  SaveController::Instance->InOneWrite([this] { Grant(); });
  OnPurchased.Raise();
  UiSound::Play(SoundEffectType::PurchasePremiumSound);
}

bool FullNoAdsOfferService::IsActive() {
  EvaluateExpiration();
  return !IsPurchased();
}

TimeSpan FullNoAdsOfferService::TimeRemaining() {
  EvaluateExpiration();
  // Once the bundle is granted, an old end time may lie in the past, and the clamp then gives zero
  // instead of a negative span.
  return TimerStarted() ? std::max(_state.expireAtTicks - Time::UtcNow(), TimeSpan{}) : Window();
}

std::string FullNoAdsOfferService::CountdownText() {
  // The clock stands still within a frame, so a window just begun is a whole day, which would read as no time at all.
  const int64_t ticks = TimeRemaining().ticks - 1;
  return UtilityExtensions::CountdownFormat({ticks % TimeSpan::TicksPerDay});
}

void FullNoAdsOfferService::EvaluateExpiration() {
  if (!TimerStarted() || IsPurchased()) return;
  // A window never ends later than a whole one from now, whatever the clock was when it began.
  if (Time::UtcNow() >= _state.expireAtTicks || _state.expireAtTicks - Time::UtcNow() > Window()) StartWindow();
}

void FullNoAdsOfferService::ResetTimerOnFirstPopup() {
  if (IsPurchased() || _state.hasResetTimerOnce) return;
  // Set before StartWindow, because that call saves the record and so stores the flag with the new
  // end time.
  _state.hasResetTimerOnce = true;
  StartWindow();
}

void FullNoAdsOfferService::SaveState() const {
  SaveController::Instance->SaveData(KEY_FULL_NO_ADS_STATE, _state, Flush::Now);
}

void FullNoAdsOfferService::StartWindow() {
  _state.expireAtTicks = Time::UtcNow() + Window();
  _state.timerStarted = true;
  SaveState();
}

void FullNoAdsOfferService::Grant() {
  // Marked first, so that a TryPurchase set off by one of the steps below returns at its guard and
  // grants nothing twice.
  _state.purchased = true;
  CurrenciesController& wallet = *CurrenciesController::Instance;
  wallet.Add(CurrencyType::ADTicket, aDTicketReward);
  _equipment->UnlockAdSlotPermanent(EquipmentProgressionSystem::FullNoAdsSlotIndex);
  wallet.Add(CurrencyType::Coin, coinReward);
  wallet.Add(CurrencyType::Premium, premiumReward);
  wallet.Add(CurrencyType::MegaChestTicket, megaChestReward);
  boltLancerProgress->Unlock();
  reactoPulseProgress->Unlock();
  AdsService::Instance->PurchaseFullNoAds();
  SaveState();
}

}  // namespace cinder
