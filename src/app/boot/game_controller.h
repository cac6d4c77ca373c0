#pragma once

#include "engine/scene/single_instance.h"

namespace cinder {

class CardManager;
class CheatMenu;
class DailyItemsManager;
class EquipmentProgressionSystem;
class ChapterManager;
class GameStateMachine;
class MenuButtonHandler;
class InventorySystem;
class ItemConfigGroup;
class RaidManager;
class Template;
class TrainPlayer;
class RateUs;
class TutorialManager;
class VignetteController;

/// Starts the game's systems in their fixed order, gives the state machine its screens and enters the first.
class GameController : public Component, public SingleInstance<GameController> {
 public:
  void Describe(Fields& fields) override;
  void Initialize();

  GameStateMachine& StateMachine() const { return *_stateMachine; }

 private:
  void StartSystems();

  Ref<GameStateMachine> _stateMachine;
  const Template* _equipmentUIPrefab = nullptr;
  Ref<CheatMenu> _cheatMenu;
  Ref<RateUs> _rateUs;
  Ref<TutorialManager> _tutorialManager;
  ItemConfigGroup* _itemConfigGroup = nullptr;
  EquipmentProgressionSystem* _progression = nullptr;
  Ref<DailyItemsManager> _dailyItems;
  const Template* _shopUIPrefab = nullptr;
  Ref<CardManager> _cardManager;
  Ref<TrainPlayer> _trainPlayer;
  Ref<VignetteController> _vignette;
  Ref<InventorySystem> _inventory;
  Ref<RaidManager> _raidManager;
  Ref<ChapterManager> _chapterManager;
  Ref<MenuButtonHandler> _menuButtonHandler;
};

}  // namespace cinder
