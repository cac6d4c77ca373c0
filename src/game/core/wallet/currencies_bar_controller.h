#pragma once

#include <string_view>

#include "engine/base/date_time.h"
#include "engine/scene/object.h"
#include "game/core/wallet/currency_type.h"

namespace cinder {

class CurrenciesController;
class CurrencySpritesData;
class Image;
class Label;

enum class CurrenciesBarMode { Equip, Battle, Shop };

/// One counter of the bar.
struct CurrencyUIItem {
  Ref<Image> icon;
  Ref<Label> amountText;
  Ref<Object> root;

  void Describe(Fields& fields);
};

/// The top bar of the lobby screens: energy on the map, coins in the equipment, coins and diamonds in the shop.
/// While it stands it also recovers energy, and on opening it catches up on a recovery that it missed.
class CurrenciesBarController : public Component {
 public:
  static constexpr std::string_view RecoveryTimerId = "EnergyRecovery";
  static constexpr int EnergyThreshold = 30;  // below it, energy recovers
  static constexpr int RecoveryAmount = 30;   // the most that one recovery adds
  static constexpr TimeSpan RecoveryInterval = TimeSpan::FromHours(4);

  void Describe(Fields& fields) override;
  void Initialise(CurrenciesController& wallet);
  /// The counter that shows this currency on the screen now; null when none does.
  const Object* CounterShowing(CurrencyType type) const;

 private:
  void Enter(CurrenciesBarMode mode);
  void HandleCurrencyChanged(CurrencyType type);
  void UpdateCounters();
  void ShowCounter(const CurrencyUIItem& counter, CurrencyType type) const;
  void UpdateCountdown();

  bool IsLowOnEnergy() const;
  void ScheduleRecovery();
  void CompleteRecovery();

  CurrencyUIItem currencyItem1;  // left
  CurrencyUIItem currencyItem2;  // right
  Ref<Label> recoveryCountdownText;
  const CurrencySpritesData* currencySpritesData = nullptr;

  CurrenciesBarMode currentMode = CurrenciesBarMode::Battle;
  Ref<CurrenciesController> currenciesController;
};

}  // namespace cinder
