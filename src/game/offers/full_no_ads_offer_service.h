#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "engine/scene/single_instance.h"

namespace cinder {

class EquipmentProgressionSystem;
class ItemProgress;

/// The saved state of the bundle and of its offer window.
struct FullNoAdsOfferState {
  DateTime expireAtTicks;  // UTC
  bool purchased = false;
  bool timerStarted = false;
  bool hasResetTimerOnce = false;  // the window was restarted when the offer was first shown

  void Describe(Fields& fields);
};

/// The bundle: no interstitials, no banner, an advert slot for good, two items and a heap of currencies.
/// It is offered in a window that renews itself until the bundle has been granted.
class FullNoAdsOfferService : public Component, public SingleInstance<FullNoAdsOfferService> {
 public:
  static constexpr std::string_view KEY_FULL_NO_ADS_STATE = "Ads.FullNoAds.State";

  Signal<> OnPurchased;

  void Describe(Fields& fields) override;
  void Initialize();

  /// Grants the bundle, unless that has been done.
  void TryPurchase();
  bool IsPurchased() const { return _state.purchased; }

  int CoinReward() const { return coinReward; }
  int PremiumReward() const { return premiumReward; }
  int MegaChestReward() const { return megaChestReward; }
  int ADTicketReward() const { return aDTicketReward; }

  // The window. Each of these first renews one that has ended.

  bool IsActive();
  TimeSpan TimeRemaining();
  /// "23:59:58", without whole days.
  std::string CountdownText();
  void EvaluateExpiration();

  bool TimerStarted() const { return _state.timerStarted; }
  /// So that the first popup shows a whole window.
  void ResetTimerOnFirstPopup();
  void SaveState() const;

 private:
  TimeSpan Window() const { return TimeSpan::FromHours(offerHours); }
  void StartWindow();
  void Grant();

  int coinReward = 5000;
  int premiumReward = 2000;
  int megaChestReward = 3;
  int aDTicketReward = 30;
  ItemProgress* boltLancerProgress = nullptr;
  ItemProgress* reactoPulseProgress = nullptr;
  double offerHours = 24;
  EquipmentProgressionSystem* _equipment = nullptr;

  FullNoAdsOfferState _state;
};

}  // namespace cinder
