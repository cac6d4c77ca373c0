#pragma once

#include <functional>
#include <vector>

#include "engine/time/routine.h"
#include "game/cards/card_config.h"
#include "game/core/popups/popup.h"

namespace cinder {

class CardRewardSystem;
class CardUI;
class Label;
class Template;

/// The offer at a level-up. The game stands still until the player picks a card, or takes all of them for an advert;
/// another advert draws a new offer.
class CardRewardPopup : public IPopup {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// With no cards, the popup closes at once.
  void Initialize(CardList cards, CardRewardSystem& system, bool isTutorialSelectPerk);

 private:
  /// What tells the two advert buttons apart.
  struct AdvertAction {
    std::string_view name;
    std::string_view placement;
    bool (CardRewardSystem::*tryUse)();
    void (CardRewardSystem::*restore)();
  };

  void CreateCardViews();
  void RefreshAdvertButtons();
  Routine TeachSelectPerk();

  void Take(const CardList& cards);
  void OnCardSelected(const CardConfig& card);
  void OnCollectButtonClicked();
  void OnRerollButtonClicked();
  /// Spends an attempt and asks for the advert; an advert that was not watched gives the attempt back.
  void Attempt(AdvertAction action, std::function<void()> onPaid);

  Ref<Object> cardsContainer;
  const Template* cardUIPrefab = nullptr;
  Ref<Button> rerollButton;
  Ref<Button> collectButton;
  Ref<Label> rerollRemainsText;
  Ref<Label> collectAllRemainsText;

  CardList rewardCards;
  Ref<CardRewardSystem> rewardSystem;
  std::vector<Ref<CardUI>> createdCardUIs;
};

}  // namespace cinder
