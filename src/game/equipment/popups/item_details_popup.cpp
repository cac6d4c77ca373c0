/*
 * Shows one item's level, stats, price and own cards, and upgrades it. `Initialize` creates the
 * card views once; after that, `RefreshUI` reads everything again from the item's progress, on
 * opening and after each successful upgrade. Two tutorial stages hang on the popup: one points at
 * the upgrade button soon after opening, the other starts as the close button is pressed. The item
 * is held by pointer and must outlive the popup.
 */
#include "game/equipment/popups/item_details_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/cards/card_library.h"
#include "game/cards/views/card_ui.h"
#include "game/core/canvases/ui_controller.h"
#include "game/core/global_events.h"
#include "game/core/sound/sounds.h"
#include "game/equipment/popups/item_stats_display.h"
#include "game/equipment/ui_item_refs.h"
#include "game/items/progression/item_progress.h"
#include "game/tutorial/tutorial_manager.h"

namespace cinder {

void ItemDetailsPopup::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("itemRefs", itemRefs);
  fields("itemStatsDisplay", itemStatsDisplay);
  fields.Required("cardsContainer", cardsContainer);
  fields.Required("noCardsHint", noCardsHint);
  fields.Required("cardUIPrefab", cardUIPrefab);
  fields.Required("closeButton", closeButton);
  fields.Required("upgradeButton", upgradeButton);
  fields.Required("upgradeButtonText", upgradeButtonText);
  fields.Required("priceIcon", priceIcon);
  fields("lockedLevelColor", lockedLevelColor);
}

void ItemDetailsPopup::Initialize(ItemProgress& item) {
  itemProgress = &item;
  // Before the refresh, which walks the list of views filled here to set their locks.
  CreateCardViews();
  RefreshUI();
  closeButton->OnClick.Subscribe(this, &ItemDetailsPopup::OnCloseButtonPressed);
  upgradeButton->OnClick.Subscribe(this, &ItemDetailsPopup::OnUpgradeButtonClicked);
  TryShowTutorialTapUpgradeButton();
}

void ItemDetailsPopup::CreateCardViews() {
  for (const CardConfig* card : CardLibraryInstance::Instance->Library().ItemSpecificCards()) {
    // The library lists the cards of all item types together.
    if (card->TargetItemType() != itemProgress->Type()) continue;
    auto& view = Instantiate<CardUI>(*cardUIPrefab, cardsContainer);
    view.Setup(*card);
    cardUIList.emplace_back(view);
  }
  noCardsHint->SetActive(cardUIList.empty());
}

void ItemDetailsPopup::RefreshUI() {
  itemRefs->UpdateState(*itemProgress);
  // The stats display is optional, unlike the rest of the popup.
  if (itemStatsDisplay) itemStatsDisplay->UpdateStats(*itemProgress);
  SetupUpgradeButton();
  ShowCardLocks();
}

void ItemDetailsPopup::SetupUpgradeButton() {
  const bool atMax = itemProgress->UpgradeLevel() >= ItemProgress::MaxLevel;
  // Null means either that the top level is reached or that this level has no price; the caption
  // tells the two apart, and the coin icon goes in both cases.
  const UpgradePriceData* price = atMax ? nullptr : itemProgress->PriceData();
  if (price != nullptr) {
    upgradeButtonText->SetText(std::to_string(price->coinCost));
  } else {
    upgradeButtonText->SetText(atMax ? "Max Level" : "No Price Data");
  }
  priceIcon->SetActive(price != nullptr);
  // The price shown is the coin cost alone, but whether the button works is left to the item's own
  // check.
  upgradeButton->SetInteractable(itemProgress->CanAffordUpgrade());
}

void ItemDetailsPopup::ShowCardLocks() {
  for (CardUI* view : cardUIList) {
    const CardConfig& card = *view->Card();
    // The required level itself is enough: a card that needs level 5 is locked at 4 and open at 5.
    if (itemProgress->UpgradeLevel() < card.RequiredItemLevel()) {
      view->SetLocked(card.RequiredItemLevel(), card.Description(), lockedLevelColor);
    } else {
      // Set up again even if it was never locked, so that a card which the last upgrade opened
      // loses its locked look.
      view->Setup(card);
    }
  }
}

void ItemDetailsPopup::OnUpgradeButtonClicked() {
  // A refusal leaves the popup as it was, so no refresh or event follows.
  if (!itemProgress->UpgradeItem()) {
    GameLogger::Log("Апгрейд не выполнен – возможно, недостаточно валют или достигнут максимум.");
    UiSound::Error();
    return;
  }
  RefreshUI();
  // The equipment screen beneath refreshes its cards on this event, so it is raised once the
  // upgrade has gone through.
  GlobalEvents::RaiseItemUpgraded();
  UiSound::Play(SoundEffectType::PurchaseCoinsSound);
}

void ItemDetailsPopup::OnCloseButtonPressed() {
  // Started before the popup is destroyed, while its members can still be used.
  TryShowPostUpgradeHint();
  UiSound::Click();
  DestroyPopup();
}

Routine ItemDetailsPopup::TryShowTutorialTapUpgradeButton() {
  // The tap that opened this popup also closes the previous stage's overlay; the stages are looked
  // at a frame later.
  co_await NextFrame();
  TutorialManager& tutorial = *TutorialManager::Instance;
  // The lesson follows the tap on the item and is given once.
  if (!tutorial.IsStageComplete(TrainingStage::TapItemToUpgrade) ||
      tutorial.IsStageComplete(TrainingStage::TapUpgradeButton))
    co_return;
  // An overlay over a button that cannot be pressed would hold the player fast, so the stage is
  // counted as done without being shown. That also clears the way for the hint on closing.
  if (!upgradeButton->IsInteractable()) {
    tutorial.CompleteStage(TrainingStage::TapUpgradeButton);
    co_return;
  }

  // The overlay's layer is otherwise beneath this popup's.
  UIController::Instance->SetOverrideSorting(true, 1001);
  const auto overlay = tutorial.ShowStage(TrainingStage::TapUpgradeButton,
                                          {.highlightTargets = {upgradeButton->GetObject()},
                                           .maskMode = MaskMode::HolePunch,
                                           .handMode = HandMode::Point,
                                           .handOffset = {100, 125}},
                                          [] { UIController::Instance->SetOverrideSorting(false, 1000); });
  // Any press ends the lesson, even if the upgrade itself is refused. Tied to the overlay, so
  // later presses no longer reach it.
  upgradeButton->OnClick.Subscribe(overlay, [overlay] { overlay->CloseExternally(); });
}

// Shown once, and only after the upgrade stage is complete, which includes the case where that
// stage was passed over. It closes by itself, so it does not need the popup to stay.
void ItemDetailsPopup::TryShowPostUpgradeHint() {
  TutorialManager& tutorial = *TutorialManager::Instance;
  if (!tutorial.IsStageComplete(TrainingStage::TapUpgradeButton) ||
      tutorial.IsStageComplete(TrainingStage::PostUpgradeHint))
    return;
  // The lobby hears of this stage's end, and then points at its own tab.
  tutorial.ShowStage(TrainingStage::PostUpgradeHint,
                     {.maskMode = MaskMode::Full, .popupPosition = PopupPosition::Center, .autoCloseAfter = 3});
}

}  // namespace cinder
