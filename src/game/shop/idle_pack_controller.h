#pragma once

#include <string_view>

#include "game/core/save/save_controller.h"
#include "game/rewards/reward.h"
#include "game/shop/daily_allowance.h"

namespace cinder {

class Button;
class Label;
class NotificationBadge;

/// The lobby's button that gives a small pack every half hour. A few waits a day can be skipped for an advert.
class IdlePackController : public Component, public ISaveable {
 public:
  static constexpr std::string_view TimerId = "IdlePack";
  static constexpr std::string_view SaveKey = "IdlePackState";
  static constexpr int MaxAdSkipsPerDay = 3;

  void Describe(Fields& fields) override;
  /// Throws `std::logic_error` if there is no timer service.
  void Initialize();
  void SaveData() override;
  void LoadData() override;

  Rewards GenerateIdlePackRewards() const;

 private:
  void HandleLobbyOpened();
  void OnPackButtonClick();
  void ClaimPack();
  void StartCooldown();
  void SkipWait();
  void ResetDailyCounters();
  void RefreshUI();
  void UpdateCountdown();

  int packIntervalMinutes = 30;
  Ref<Button> packButton;
  Ref<Label> buttonText;
  Ref<Label> countdownText;
  Ref<Object> adIcon;
  Ref<NotificationBadge> badge;
  EquipmentProgressionSystem* equipment = nullptr;

  DailyAllowance _skips;
};

}  // namespace cinder
