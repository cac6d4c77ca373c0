#pragma once

#include "engine/base/signal.h"
#include "engine/content/fields.h"
#include "game/core/wallet/currencies_controller.h"

namespace cinder {

class Button;
class Label;
class LevelLoader;
class Settings;
class Slider;

/// The raid's screen: the garage's buttons, the panel shown in a level, the counters and the pause button.
class RaidUIHandler : public Component {
 public:
  /// The advert for a two-cell expander has been paid.
  Signal<> OnRandomDoubleSlotWatched;
  /// The "ad_refresh_equip" advert was watched and the belt redrawn.
  Signal<> OnBeltRedrawnByAdvert;

  void Describe(Fields& fields) override;
  void Initialize(int refreshCost);

  Button& RefreshButton() const { return *refreshButton; }
  Button& AttackButton() const { return *attackButton; }

  void ShowGarageUI();
  void HideGarageUI();
  void ShowMissionUI();
  void HideMissionUI();
  void HideAllUI();
  /// The button goes once the raid's last one has been watched.
  void ConfigureRandomDoubleButton(int usedCount);
  void UpdateRaidInfo(const LevelLoader& levelLoader);
  void SetAdButtonsInteractable(bool interactable);
  void SetPauseButtonInteractable(bool interactable);

 private:
  void OnCurrencyChangedHandler(CurrencyType type, int amount);
  void UpdatePlayerHealthUI(float currentHealth, float maxHealth);
  void OnPauseClicked();
  void OnAdRefreshEquipClicked();
  void OnRandomDoubleSlotClicked();

  Ref<Object> garagePanel;
  Ref<Object> missionPanel;
  Ref<Object> raidInfoPanel;
  Ref<Button> refreshButton;
  Ref<Button> attackButton;
  Ref<Button> pauseButton;
  Ref<Settings> settings;
  Ref<Label> chapterLevelInfoText;
  Ref<Label> raidCoinText;
  Ref<Label> adTicketText;
  Ref<Label> refreshCostText;
  Ref<Slider> healthSlider;
  Ref<Label> healthText;
  Ref<Button> adRefreshEquipButton;
  int adEquipLevel = 2;  // the merge level of the belt that its advert buys
  Ref<Button> randomDoubleSlotButton;
  Ref<Label> randomDoubleSlotButtonText;

  int _refreshCost = 0;
  Scope _inGarage;
};

}  // namespace cinder
