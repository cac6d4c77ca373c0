/*
 * Switches the raid's panels between garage and mission, keeps the coin, ticket and health
 * readouts in step with the game, and turns the advert buttons into a belt redraw or a raised
 * signal. Initialize stores the refresh price and subscribes the handlers; UpdateRaidInfo then
 * pushes the current amounts through the same currency handler that later changes use. The
 * `_inGarage` scope ties the health subscription to one showing of the garage and is also handed
 * to both adverts. HideGarageUI ends it, so the Show and Hide calls are best kept in pairs.
 */
#include "game/raid/raid_ui_handler.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "game/adverts/pay_with_advert.h"
#include "game/core/game_logger.h"
#include "game/core/sound/sounds.h"
#include "game/garage/inventory_system.h"
#include "game/levels/level_loader.h"
#include "game/raid/raid_manager.h"
#include "game/settings/settings.h"
#include "game/train/train_player.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/vitals/health_component.h"

namespace cinder {

void RaidUIHandler::Describe(Fields& fields) {
  fields.Required("garagePanel", garagePanel);
  fields.Required("missionPanel", missionPanel);
  fields.Required("raidInfoPanel", raidInfoPanel);
  fields.Required("refreshButton", refreshButton);
  fields.Required("attackButton", attackButton);
  fields.Required("pauseButton", pauseButton);
  fields.Required("settings", settings);
  fields.Required("chapterLevelInfoText", chapterLevelInfoText);
  fields.Required("raidCoinText", raidCoinText);
  fields.Required("adTicketText", adTicketText);
  fields.Required("refreshCostText", refreshCostText);
  fields.Required("healthSlider", healthSlider);
  fields.Required("healthText", healthText);
  fields.Required("adRefreshEquipButton", adRefreshEquipButton);
  fields.Required("randomDoubleSlotButton", randomDoubleSlotButton);
  fields.Required("randomDoubleSlotButtonText", randomDoubleSlotButtonText);
  fields("adEquipLevel", adEquipLevel);
}

void RaidUIHandler::Initialize(int refreshCost) {
  _refreshCost = refreshCost;
  refreshCostText->SetText(std::to_string(refreshCost));
  CurrenciesController::Instance->OnCurrencyChanged.Subscribe(this, &RaidUIHandler::OnCurrencyChangedHandler);
  adRefreshEquipButton->OnClick.Subscribe(this, &RaidUIHandler::OnAdRefreshEquipClicked);
  randomDoubleSlotButton->OnClick.Subscribe(this, &RaidUIHandler::OnRandomDoubleSlotClicked);
  pauseButton->OnClick.Subscribe(this, &RaidUIHandler::OnPauseClicked);
}

void RaidUIHandler::ShowGarageUI() {
  garagePanel->SetActive(true);
  raidInfoPanel->SetActive(true);
  refreshButton->SetInteractable(true);
  attackButton->SetInteractable(true);
  adRefreshEquipButton->GetObject().SetActive(true);
  // Refresh and attack were enabled above in any case, but the advert buttons stay disabled until
  // the ReadyToAttack stage has been completed.
  SetAdButtonsInteractable(TutorialManager::Instance->IsStageComplete(TrainingStage::ReadyToAttack));

  HealthComponent& health = TrainPlayer::Instance->Health();
  // Ending the scope first means that a second ShowGarageUI without a HideGarageUI between them
  // leaves one health subscription, not two.
  _inGarage.End();
  health.OnHealthChanged.Subscribe(_inGarage, [this](float current, float max) { UpdatePlayerHealthUI(current, max); });
  // The signal tells of changes, so the present health is written by hand; otherwise the slider
  // would keep its old value until the next change.
  UpdatePlayerHealthUI(health.CurrentHealth(), health.MaxHealth());
}

// Leaves raidInfoPanel alone, since the mission shows it too; HideAllUI is what takes it away.
// Once the scope has ended, health changes no longer reach the slider until the garage is shown
// again.
void RaidUIHandler::HideGarageUI() {
  garagePanel->SetActive(false);
  refreshButton->SetInteractable(false);
  attackButton->SetInteractable(false);
  _inGarage.End();
}

void RaidUIHandler::ShowMissionUI() {
  missionPanel->SetActive(true);
  raidInfoPanel->SetActive(true);
}

void RaidUIHandler::HideMissionUI() { missionPanel->SetActive(false); }

void RaidUIHandler::HideAllUI() {
  HideGarageUI();
  HideMissionUI();
  raidInfoPanel->SetActive(false);
}

void RaidUIHandler::ConfigureRandomDoubleButton(int usedCount) {
  // With a maximum of 3 and 1 used, the label reads (2). At 3 used the result is 0 and the button
  // is hidden.
  const int remaining = RaidManager::MaxDoubleAdsPerRaid - usedCount;
  randomDoubleSlotButton->GetObject().SetActive(remaining > 0);
  randomDoubleSlotButtonText->SetText(fmt::format("({})\nRandom 2xBlock", remaining));
}

void RaidUIHandler::UpdateRaidInfo(const LevelLoader& levelLoader) {
  chapterLevelInfoText->SetText(
      fmt::format("{} / {}", levelLoader.CurrentLevelNumber(), levelLoader.GetCurrentChapterData()->TotalLevels()));
  // Goes through the change handler so that the price's colour is worked out here as well, not
  // just the two numbers.
  for (const CurrencyType type : {CurrencyType::RaidCoin, CurrencyType::ADTicket}) {
    OnCurrencyChangedHandler(type, CurrenciesController::Instance->GetAmount(type));
  }
}

void RaidUIHandler::SetAdButtonsInteractable(bool interactable) {
  adRefreshEquipButton->SetInteractable(interactable);
  randomDoubleSlotButton->SetInteractable(interactable);
}

void RaidUIHandler::SetPauseButtonInteractable(bool interactable) { pauseButton->SetInteractable(interactable); }

// Tickets only update their label and then leave at the second check, as does any currency other
// than RaidCoin. An exact amount is enough: at a price of 10, 10 coins leave the price white and 9
// turn it red.
void RaidUIHandler::OnCurrencyChangedHandler(CurrencyType type, int amount) {
  if (type == CurrencyType::ADTicket) adTicketText->SetText(std::to_string(amount));
  if (type != CurrencyType::RaidCoin) return;
  raidCoinText->SetText(std::to_string(amount));
  refreshCostText->SetColor(amount >= _refreshCost ? Color::White : Color::Red);
}

void RaidUIHandler::UpdatePlayerHealthUI(float currentHealth, float maxHealth) {
  // The maximum goes first, so that the value is set against the new range and not the old one.
  healthSlider->SetMaxValue(maxHealth);
  healthSlider->SetValue(currentHealth);
  // Rounded to a whole number for display only: 99.6 reads as 100, while the slider keeps the
  // fraction.
  healthText->SetText(fmt::format("{:.0f}", currentHealth));
}

void RaidUIHandler::OnPauseClicked() {
  settings->ShowPausePopup();
  UiSound::Click();
}

void RaidUIHandler::OnAdRefreshEquipClicked() {
  // Runs once the advert has been paid. The button disappears until the next ShowGarageUI, and the
  // signal comes last, so its listeners find the new belt already in place.
  const auto refresh = [this] {
    InventorySystem::Instance->RegenerateBeltItemsAtLevel(adEquipLevel);
    adRefreshEquipButton->GetObject().SetActive(false);
    OnBeltRedrawnByAdvert.Raise();
  };
  PayWithAdvert(_inGarage, "ad_refresh_equip", {adRefreshEquipButton, randomDoubleSlotButton}, refresh,
                [] { GameLogger::Log("[RaidUI] Ad Refresh Equip: реклама не завершена, обновление отменено"); });
}

// Grants nothing itself: whoever listens to the signal hands out the slot, and the number on the
// button changes only when ConfigureRandomDoubleButton is called with the new count.
void RaidUIHandler::OnRandomDoubleSlotClicked() {
  PayWithAdvert(
      _inGarage, "random_double_slot", {adRefreshEquipButton, randomDoubleSlotButton},
      [this] { OnRandomDoubleSlotWatched.Raise(); },
      [] { GameLogger::Log("[RaidUI] Random Double Slot: реклама не завершена, слот не выдан"); });
}

}  // namespace cinder
