/*
 * Holds the player's balances, saves them and tells listeners of each change. `Add` and `Subtract`
 * go through `SetAmount`, which stores the value, raises `OnCurrencyChanged` and then, unless told
 * otherwise, saves. A second map, `_unshown`, tracks amounts already owned but not yet displayed,
 * and `GetShownAmount` takes them off. The controller also creates the currency bar when the
 * battle menu opens and destroys it when a raid starts.
 */
#include "game/core/wallet/currencies_controller.h"

#include <limits>

#include "game/core/global_events.h"
#include "game/core/timers/timer_service.h"
#include "game/core/wallet/currencies_bar_controller.h"

namespace cinder {
namespace {

// Callers do their sums in 64 bits and narrow them here, so 2147483647 plus 1 stays at 2147483647
// instead of overflowing.
int Saturated(int64_t amount) {
  return static_cast<int>(
      std::clamp<int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void CurrenciesData::Describe(Fields& fields) {
  fields("coin", coin);
  fields("premium", premium);
  fields("adTicket", adTicket);
  fields("raidCoin", raidCoin);
  fields("energy", energy);
  fields("megaChestTicket", megaChestTicket);
}

void CurrenciesController::Describe(Fields& fields) {
  fields("currenciesBarPrefab", currenciesBarPrefab);
  fields("currenciesBarParent", currenciesBarParent);
}

void CurrenciesController::Initialize() {
  if (!ClaimInstance()) return;
  // Each currency needs an entry before loading, because `Holds` rejects a type that is not in the
  // map and `SetAmount` would then drop the loaded value.
  for (const CurrencyType type : MembersOf<CurrencyType>()) currencies[type] = 0;
  LoadData();
  GlobalEvents::OnBattleMenuOpened.Subscribe(this, &CurrenciesController::HandleBattleMenuOpened);
  GlobalEvents::OnRaidStarted.Subscribe(this, &CurrenciesController::HandleRaidStarted);
  SaveController::Instance->RegisterSaveable(this);
  // The energy's own wait, whether or not the bar is there to show it.
  TimerService::Instance->SetLongestWait(CurrenciesBarController::RecoveryTimerId,
                                         [] { return CurrenciesBarController::RecoveryInterval; });
}

// An unknown type logs an error and counts as 0.
int CurrenciesController::GetAmount(CurrencyType type) const { return Holds(type) ? currencies.at(type) : 0; }

bool CurrenciesController::HasAmount(CurrencyType type, int amount) const {
  return Holds(type) && currencies.at(type) >= amount;
}

void CurrenciesController::Add(CurrencyType type, int amount) {
  if (Holds(type)) SetAmount(type, Saturated(int64_t{currencies[type]} + amount));
}

bool CurrenciesController::Subtract(CurrencyType type, int amount) {
  if (!Holds(type)) return false;
  const int balance = currencies[type];
  if (balance < amount) {
    GameLogger::LogWarning("Not enough {} to subtract. Current: {}, Required: {}", type, balance, amount);
    return false;
  }
  SetAmount(type, Saturated(int64_t{balance} - amount));
  return true;
}

void CurrenciesController::SetAmount(CurrencyType type, int amount, bool save) {
  if (!Holds(type)) return;
  currencies[type] = amount;
  // Raised before the save, so a change that a handler makes to the wallet is in what is written
  // last.
  OnCurrencyChanged.Raise(type, amount);
  if (save) SaveData();
}

int CurrenciesController::GetShownAmount(CurrencyType type) const {
  const auto unshown = _unshown.find(type);
  // With a balance of 100 and 30 on the way, 70 is shown. If 90 is then spent, 10 less 30 would be
  // -20, and 0 is shown.
  const int64_t amount = int64_t{GetAmount(type)} - (unshown != _unshown.end() ? unshown->second : 0);
  return Saturated(std::max<int64_t>(amount, 0));
}

std::function<void()> CurrenciesController::AddShownLater(CurrencyType type, int amount) {
  /// Comes into view once: when called, or when the last copy is dropped.
  class Unshown {
   public:
    Unshown(CurrenciesController& wallet, CurrencyType type, int amount)
        : _wallet(&wallet), _type(type), _amount(amount) {
      wallet._unshown[type] += amount;
    }
    // A copy would take the amount off `_unshown` a second time when destroyed.
    Unshown(const Unshown&) = delete;
    Unshown& operator=(const Unshown&) = delete;
    ~Unshown() { Show(); }

    void Show() {
      // An amount of 0 marks one that is already shown. The reference is empty if the wallet has
      // gone first, and then there is nothing to update.
      if (_amount == 0 || !_wallet) return;
      // Zeroed before the signal, so that a handler calling back in, or the destructor later, does
      // nothing more.
      _wallet->_unshown[_type] -= std::exchange(_amount, 0);
      // The balance is the same as before. The signal is raised to make the counters redraw.
      _wallet->OnCurrencyChanged.Raise(_type, _wallet->GetAmount(_type));
    }

   private:
    Ref<CurrenciesController> _wallet;
    CurrencyType _type;
    int _amount;
  };
  // Nothing to hold back here. An amount of zero still goes through `Add`, so listeners are told
  // and the wallet is saved.
  if (!Holds(type) || amount == 0) {
    Add(type, amount);
    return [] {};
  }
  auto unshown = std::make_shared<Unshown>(*this, type, amount);  // before the counters hear of the new balance
  Add(type, amount);
  // The copies of the returned function share one `Unshown`, so calling any of them shows the
  // amount for all.
  return [unshown = std::move(unshown)] { unshown->Show(); };
}

// Writes the full balances, including amounts not yet shown, so a reward still on its way is not
// lost if the game closes.
void CurrenciesController::SaveData() {
  using enum CurrencyType;
  SaveController::Instance->SaveData(SaveKey, CurrenciesData{.coin = currencies[Coin],
                                                             .premium = currencies[Premium],
                                                             .adTicket = currencies[ADTicket],
                                                             .raidCoin = currencies[RaidCoin],
                                                             .energy = currencies[Energy],
                                                             .megaChestTicket = currencies[MegaChestTicket]});
}

void CurrenciesController::LoadData() {
  using enum CurrencyType;
  const auto saved = SaveController::Instance->LoadData<CurrenciesData>(SaveKey);
  // Play never runs up a debt, so one in the file is damage.
  const auto restore = [this](CurrencyType type, int amount) { SetAmount(type, std::max(amount, 0), false); };
  restore(Coin, saved.coin);
  restore(Premium, saved.premium);
  restore(ADTicket, saved.adTicket);
  restore(RaidCoin, saved.raidCoin);
  restore(Energy, saved.energy);
  restore(MegaChestTicket, saved.megaChestTicket);
}

bool CurrenciesController::Holds(CurrencyType type) const {
  if (currencies.contains(type)) return true;
  GameLogger::LogError("Currency type {} does not exist.", type);
  return false;
}

void CurrenciesController::HandleBattleMenuOpened() {
  // The battle menu can open again while the bar stands, and the same bar is then kept.
  if (currenciesBarControllerInstance.IsAlive() || currenciesBarPrefab == nullptr) return;
  currenciesBarControllerInstance = Instantiate<CurrenciesBarController>(*currenciesBarPrefab, currenciesBarParent);
  currenciesBarControllerInstance->Initialise(*this);
}

void CurrenciesController::HandleRaidStarted() {
  if (currenciesBarControllerInstance) currenciesBarControllerInstance->GetObject().Destroy();
}

}  // namespace cinder
