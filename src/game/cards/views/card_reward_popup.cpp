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

void ShowAttempts(const Attempts& attempts, Button& button, Label& label) {
  label.SetText(fmt::format("{}/{}", attempts.left, attempts.max));
  label.SetColor(attempts.left > 0 ? Color::Green : Color::Red);
  button.SetInteractable(attempts.left > 0);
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
  cardsContainer->DestroyChildren();
  createdCardUIs.clear();
  for (const CardConfig* card : rewardCards) {
    auto& view = Instantiate<CardUI>(*cardUIPrefab, cardsContainer);
    view.Setup(*card);
    view.ActionButton()->OnClick.Subscribe(this, [this, card] { OnCardSelected(*card); });
    createdCardUIs.emplace_back(view);
  }
}

void CardRewardPopup::RefreshAdvertButtons() {
  ShowAttempts(rewardSystem->RerollAttempts(), *rerollButton, *rerollRemainsText);
  ShowAttempts(rewardSystem->CollectAllAttempts(), *collectButton, *collectAllRemainsText);
}

Routine CardRewardPopup::TeachSelectPerk() {
  constexpr int AbovePopups = 1001;
  co_await NextFrame();  // until the cards have been laid out

  CardUI& first = *createdCardUIs.front();
  UIController::Instance->SetOverrideSorting(true, AbovePopups);
  const Ref<TutorialPopupController> overlay =
      TutorialManager::Instance->ShowStage(TrainingStage::SelectPerk,
                                           {.highlightTargets = {first.GetObject()},
                                            .maskMode = MaskMode::HolePunch,
                                            .handMode = HandMode::Point,
                                            .handOffset = {250, 0},
                                            .popupPosition = PopupPosition::Bottom},
                                           [] { UIController::Instance->SetOverrideSorting(false, 0); });
  OnClose.Subscribe(overlay, [overlay](IPopup&) { overlay->CloseExternally(); });
}

void CardRewardPopup::Take(const CardList& cards) {
  for (const CardConfig* card : cards) CardManager::Instance->ApplyCard(*card);
  rewardSystem->OnPlayerChoseCards(cards);
  DestroyPopup();
}

void CardRewardPopup::OnCardSelected(const CardConfig& card) {
  UiSound::Click();
  Take({&card});
}

void CardRewardPopup::OnCollectButtonClicked() {
  Attempt(rewardSystem->CollectAllAttempts(), {"Collect All", "collect_all_cards"}, [this] { Take(rewardCards); });
}

void CardRewardPopup::OnRerollButtonClicked() {
  Attempt(rewardSystem->RerollAttempts(), {"Reroll", "reroll_cards"}, [this] {
    Initialize(rewardSystem->GetRandomCardsFromCache(static_cast<int>(rewardCards.size())), *rewardSystem, false);
  });
}

void CardRewardPopup::Attempt(Attempts& attempts, AdvertAction action, std::function<void()> onPaid) {
  if (!attempts.TryUse()) {
    GameLogger::LogWarning("Нет оставшихся попыток для '{}'!", action.name);
    RefreshAdvertButtons();
    return;
  }
  UiSound::Click();
  PayWithAdvert(this, action.placement, {rerollButton, collectButton}, std::move(onPaid), [this, &attempts, action] {
    GameLogger::Log("[CardRewardPopup] {}: реклама не завершена, действие отменено", action.name);
    attempts.Restore();
    RefreshAdvertButtons();
  });
}

}  // namespace cinder
