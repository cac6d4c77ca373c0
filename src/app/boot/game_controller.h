/*
 * Declares the controller that SystemInitializer calls last among the game's systems. It keeps
 * references to the systems it starts and to the templates of two screens, and passes them on when
 * it creates the states. Other code reaches the state machine and the open equipment screen
 * through it.
 */
#pragma once

#include "engine/scene/single_instance.h"
#include "engine/time/routine.h"
#include "game/equipment/equip_state.h"

namespace cinder {

class CardManager;
class ChapterManager;
class CheatMenu;
class DailyItemsManager;
class EquipmentUI;
class EquipmentProgressionSystem;
class GameStateMachine;
class InventorySystem;
class ItemConfigGroup;
class MenuButtonHandler;
class RaidManager;
class RateUs;
class Template;
class TrainPlayer;
class TutorialManager;
class VignetteController;

/// Starts the game's systems in their fixed order, gives the state machine its screens and enters the first.
class GameController : public Component, public SingleInstance<GameController>, public IEquipmentUIHolder {
 public:
  void Describe(Fields& fields) override;
  void Initialize();

  GameStateMachine& StateMachine() const { return *_stateMachine; }
  /// The equipment screen while it is open, else null.
  EquipmentUI* EquipUI() const;
  // Takes a reference, so a screen is never unset through this call; ClearEquipmentUI does that.
  void SetEquipmentUI(EquipmentUI& screen) override;
  void ClearEquipmentUI() override;

 private:
  void CreateStates();
  void StartSystems();
  Routine WorkOutScreensAhead();

  Ref<GameStateMachine> _stateMachine;
  // These two are templates, not live screens: the states receive them by reference, so both must
  // be set before Initialize.
  const Template* _equipmentUIPrefab = nullptr;
  const Template* _shopUIPrefab = nullptr;
  Ref<CheatMenu> _cheatMenu;
  Ref<RateUs> _rateUs;
  Ref<TutorialManager> _tutorialManager;
  ItemConfigGroup* _itemConfigGroup = nullptr;
  EquipmentProgressionSystem* _progressionSystem = nullptr;
  Ref<DailyItemsManager> _dailyItemsManager;
  Ref<CardManager> _cardManager;
  Ref<TrainPlayer> _trainPlayer;
  Ref<VignetteController> _vignette;
  Ref<InventorySystem> _inventorySystem;
  Ref<RaidManager> _raidManager;
  Ref<ChapterManager> _chapterManager;
  Ref<MenuButtonHandler> _menuButtonHandler;
  // Empty until SetEquipmentUI is called, and not read from content by Describe.
  Ref<EquipmentUI> _equipUI;
};

}  // namespace cinder
