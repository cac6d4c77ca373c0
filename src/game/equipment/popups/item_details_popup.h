/*
 * Declares a popup bound to one item through `Initialize`. The card, stats, label and item types
 * are only forward-declared, since this header names them just through pointers, references and
 * `Ref`.
 */
#pragma once

#include <vector>

#include "engine/time/routine.h"
#include "game/core/popups/popup.h"

namespace cinder {

class CardUI;
class ItemProgress;
class ItemStatsDisplay;
class Label;
class Template;
class UIItemRefs;

/// An item of the collection: its stats, its own perk cards, and the button that upgrades it.
class ItemDetailsPopup : public IPopup {
 public:
  void Describe(Fields& fields) override;
  void Initialize(ItemProgress& item);

 private:
  void CreateCardViews();
  void RefreshUI();
  void SetupUpgradeButton();
  void ShowCardLocks();
  void OnUpgradeButtonClicked();
  void OnCloseButtonPressed();
  Routine TryShowTutorialTapUpgradeButton();
  static void TryShowPostUpgradeHint();

  Ref<UIItemRefs> itemRefs;
  Ref<ItemStatsDisplay> itemStatsDisplay;  // optional
  Ref<Object> cardsContainer;
  Ref<Object> noCardsHint;
  const Template* cardUIPrefab = nullptr;
  Ref<Button> closeButton;
  Ref<Button> upgradeButton;
  Ref<Label> upgradeButtonText;
  Ref<Object> priceIcon;
  Color lockedLevelColor = Color::Red;

  // Null at first. A plain pointer keeps nothing alive, so the item must outlive every use of it
  // here.
  ItemProgress* itemProgress = nullptr;
  std::vector<Ref<CardUI>> cardUIList;
};

}  // namespace cinder
