/*
 * Runs a level-up offer from opening to closing. Initialize stores the cards, builds a view for
 * each and pauses the game. A click on a card, or a paid Collect All, ends in Take, which applies
 * the cards, reports them to the reward system and closes the popup. A paid reroll goes back
 * through Initialize with newly drawn cards. Both advert buttons share Attempt, which differs only
 * in the action it is given.
 */
#include "game/cards/views/card_reward_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/adverts/pay_with_advert.h"
#include "game/cards/card_manager.h"
#include "game/cards/card_reward_system.h"
#include "game/cards/views/card_ui.h"
#include "game/core/canvases/ui_controller.h"
#include "game/core/game_logger.h"
#include "game/core/sound/sounds.h"
#include "game/tutorial/tutorial_manager.h"

namespace cinder {
namespace {

// With 0 of 10 left, the label reads 0/10 in red and the button is locked.
void ShowAttempts(int left, int max, Button& button, Label& label) {
  label.SetText(fmt::format("{}/{}", left, max));
  label.SetColor(left > 0 ? Color::Green : Color::Red);
  button.SetInteractable(left > 0);
}

}  // namespace

void CardRewardPopup::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("cardsContainer", cardsContainer);
  fields.Required("cardUIPrefab", cardUIPrefab);
  fields.Required("rerollButton", rerollButton);
  fields.Required("collectButton", collectButton);
  fields.Required("rerollRemainsText", rerollRemainsText);
  fields.Required("collectAllRemainsText", collectAllRemainsText);
}

void CardRewardPopup::OnCreate() {
  collectButton->OnClick.Subscribe(this, &CardRewardPopup::OnCollectButtonClicked);
  rerollButton->OnClick.Subscribe(this, &CardRewardPopup::OnRerollButtonClicked);
}

void CardRewardPopup::Initialize(CardList cards, CardRewardSystem& system, bool isTutorialSelectPerk) {
  // A reroll comes through here as well, so one that draws nothing closes the popup that is
  // already open.
  if (cards.empty()) {
    DestroyPopup();
    return;
  }
  rewardCards = std::move(cards);
  rewardSystem = system;
  CreateCardViews();
  RefreshAdvertButtons();
  PauseGame();
  if (isTutorialSelectPerk) TeachSelectPerk();
}

void CardRewardPopup::CreateCardViews() {
  // After a reroll the container still holds the previous offer. The list of views is cleared
  // along with it, so that its first entry belongs to the new offer.
  cardsContainer->DestroyChildren();
  createdCardUIs.clear();
  for (const CardConfig* card : rewardCards) {
    auto& view = Instantiate<CardUI>(*cardUIPrefab, cardsContainer);
    view.Setup(*card);
    // The config pointer is captured by value, so the handler depends neither on the loop variable
    // nor on the list, which a reroll replaces.
    view.ActionButton()->OnClick.Subscribe(this, [this, card] { OnCardSelected(*card); });
    createdCardUIs.emplace_back(view);
  }
}

void CardRewardPopup::RefreshAdvertButtons() {
  ShowAttempts(rewardSystem->CurrentRerollAttempts(), rewardSystem->MaxRerollAttempts(), *rerollButton,
               *rerollRemainsText);
  ShowAttempts(rewardSystem->CurrentCollectAllAttempts(), rewardSystem->MaxCollectAllAttempts(), *collectButton,
               *collectAllRemainsText);
}

Routine CardRewardPopup::TeachSelectPerk() {
  constexpr int AbovePopups = 1001;
  co_await NextFrame();  // until the cards have been laid out

  // There is a first view because Initialize turns away an empty list before it starts this
  // routine.
  CardUI& first = *createdCardUIs.front();
  // The raised sorting lasts for the stage; the callback given to ShowStage below switches it off
  // again.
  UIController::Instance->SetOverrideSorting(true, AbovePopups);
  const Ref<TutorialPopupController> overlay =
      TutorialManager::Instance->ShowStage(TrainingStage::SelectPerk,
                                           {.highlightTargets = {first.GetObject()},
                                            .maskMode = MaskMode::HolePunch,
                                            .handMode = HandMode::Point,
                                            .handOffset = {250, 0},
                                            .popupPosition = PopupPosition::Bottom},
                                           [] { UIController::Instance->SetOverrideSorting(false, 0); });
  // Closing the popup closes the overlay too, so the hint does not outlast the card it points at.
  OnClose.Subscribe(overlay, [overlay](IPopup&) { overlay->CloseExternally(); });
}

void CardRewardPopup::Take(const CardList& cards) {
  for (const CardConfig* card : cards) CardManager::Instance->ApplyCard(*card);
  rewardSystem->OnPlayerChoseCards(cards);
  // Has to come last: for Collect All, the list passed in is this popup's own member.
  DestroyPopup();
}

void CardRewardPopup::OnCardSelected(const CardConfig& card) {
  UiSound::Click();
  Take({&card});
}

void CardRewardPopup::OnCollectButtonClicked() {
  Attempt({"Collect All", "collect_all_cards", &CardRewardSystem::TryUseCollectAll,
           &CardRewardSystem::RestoreCollectAllAttempt},
          [this] { Take(rewardCards); });
}

void CardRewardPopup::OnRerollButtonClicked() {
  Attempt({"Reroll", "reroll_cards", &CardRewardSystem::TryUseReroll, &CardRewardSystem::RestoreRerollAttempt}, [this] {
    // Asks for as many cards as are on show, so a short offer does not grow: after 2 cards, a
    // reroll draws 2 at most. The tutorial hint is not started again.
    Initialize(rewardSystem->GetRandomCardsFromCache(static_cast<int>(rewardCards.size())), *rewardSystem, false);
  });
}

void CardRewardPopup::Attempt(AdvertAction action, std::function<void()> onPaid) {
  // The attempt is taken before the advert starts. From here on, either the paid action runs or
  // the failure callback gives the attempt back.
  if (!std::invoke(action.tryUse, *rewardSystem)) {
    GameLogger::LogWarning("Нет оставшихся попыток для '{}'!", action.name);
    RefreshAdvertButtons();
    return;
  }
  UiSound::Click();
  // The counters need no refresh on success: a reroll redraws them in Initialize, and Collect All
  // closes the popup.
  PayWithAdvert(this, action.placement, {rerollButton, collectButton}, std::move(onPaid), [this, action] {
    GameLogger::Log("[CardRewardPopup] {}: реклама не завершена, действие отменено", action.name);
    std::invoke(action.restore, *rewardSystem);
    RefreshAdvertButtons();
  });
}

}  // namespace cinder
