#pragma once

#include <functional>
#include <map>

#include "engine/base/signal.h"
#include "game/core/save/save_controller.h"
#include "game/core/wallet/currency_type.h"

namespace cinder {

class CurrenciesBarController;

/// The saved balances.
struct CurrenciesData {
  int coin = 0;
  int premium = 0;
  int adTicket = 0;
  int raidCoin = 0;
  int energy = 0;
  int megaChestTicket = 0;

  void Describe(Fields& fields);
};

/// Told the currency and its new balance.
using CurrencyChangedEvent = Signal<CurrencyType, int>;

/// The player's wallet. It also puts up the currency bar in the lobby and takes it down for a raid.
class CurrenciesController : public Component, public SingleInstance<CurrenciesController>, public ISaveable {
 public:
  static constexpr std::string_view SaveKey = "CurrenciesData";

  CurrencyChangedEvent OnCurrencyChanged;

  void Describe(Fields& fields) override;
  void Initialize();

  int GetAmount(CurrencyType type) const;
  bool HasAmount(CurrencyType type, int amount) const;
  /// Any amount, also a negative one. A balance stops at the limits of an `int`.
  void Add(CurrencyType type, int amount);
  /// False, and nothing changes, if the balance is short.
  bool Subtract(CurrencyType type, int amount);
  void SetAmount(CurrencyType type, int amount, bool save = true);

  /// What the counters show: the balance, less what is still on its way to them.
  int GetShownAmount(CurrencyType type) const;
  /// Adds an amount at once that is shown only when it lands: the counters leave it out until the result is called, or
  /// its last copy is dropped.
  std::function<void()> AddShownLater(CurrencyType type, int amount);

  void SaveData() override;
  void LoadData() override;

  /// The bar on the lobby's screens; null during a raid.
  const CurrenciesBarController* Bar() const { return currenciesBarControllerInstance; }

 private:
  bool Holds(CurrencyType type) const;
  void HandleBattleMenuOpened();
  void HandleRaidStarted();

  const Template* currenciesBarPrefab = nullptr;
  Ref<Object> currenciesBarParent;

  std::map<CurrencyType, int> currencies;
  std::map<CurrencyType, int64_t> _unshown;  // granted, and still flying to its counter
  Ref<CurrenciesBarController> currenciesBarControllerInstance;
};

}  // namespace cinder
