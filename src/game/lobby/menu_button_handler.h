#pragma once

#include "engine/base/signal.h"
#include "game/core/states/game_state_machine.h"

namespace cinder {

class Button;
class EquipmentProgressionSystem;
class IdlePackController;
class ItemProgress;
class Label;
class NotificationBadge;

/// The lobby's buttons: the bottom menu with its badges, the start of a raid, and the offers beside it.
class MenuButtonHandler : public Component {
 public:
  /// Raised before the screen changes.
  Signal<> OnBattleClicked;
  Signal<> OnEquipClicked;

  void Describe(Fields& fields) override;
  void Initialize(GameStateMachine& stateMachine);

  Object& BattleButtonTransform() const;
  Object& EquipButtonTransform() const;

 private:
  void BindTabs();
  void OpenTab(const Button& tab, GameStateId state);
  void AnimateSelectionFrame(const Object& target);

  void BindStartButton();
  bool HasEnergyForRaid() const;
  bool CanStartRaid() const;
  void RefreshStartRaidButtonState();
  void OnClickStartRaid();
  static void ShowEquipAllSlotsMessage();
  void TryStartRaid();

  void BindVipButton();
  static void OnVipClick();
  void HideVipButton();

  void BindBadges();
  void HandleBattleMenuOpened();
  void UpdateShopBadge();
  void CheckUpgradeAvailability();
  /// Only ever shows the badge, and not while the equipment screen is open.
  void TryShowUpgradeBadge(const ItemProgress& item);
  /// Shows or hides it, unless the equipment screen is open.
  void TryShowUpgradeBadge();
  bool IsEquipmentOpen() const { return _stateMachine->IsInState(GameStateId::EquipState); }

  Ref<Button> battleButton;
  Ref<Button> equipButton;
  Ref<Button> shopButton;
  Ref<Object> selectionFrame;  // slides under the open tab
  Ref<NotificationBadge> equipBadge;
  Ref<NotificationBadge> shopBadge;
  Ref<Button> startRaidButton;
  Ref<Label> startRaidCostText;
  int energyCost = 5;
  Ref<Button> vipButton;
  Ref<IdlePackController> idlePack;
  EquipmentProgressionSystem* _progression = nullptr;

  Ref<GameStateMachine> _stateMachine;
};

}  // namespace cinder
