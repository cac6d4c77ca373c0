/*
 * Brings the game's own systems up once the services of the game root are awake, and hands control
 * to the state machine. Initialize claims the single instance, prepares the state machine, starts
 * the systems, adds the four states and enters the first one. The templates of the shop and
 * equipment screens are meanwhile compiled in a routine that spreads the work over later frames.
 * The controller also holds the reference to the open equipment screen, which is set and cleared
 * through the IEquipmentUIHolder methods.
 */
#include "app/boot/game_controller.h"

#include <array>

#include "app/developer/cheat_menu.h"
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "game/cards/card_manager.h"
#include "game/chapters/chapter_manager.h"
#include "game/core/canvases/ui_controller.h"
#include "game/core/states/game_state_machine.h"
#include "game/core/vornhale/initializer.h"
#include "game/core/widgets/vignette_controller.h"
#include "game/equipment/equipment_ui.h"
#include "game/garage/inventory_system.h"
#include "game/items/item_config_group.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/lobby/battle_state.h"
#include "game/lobby/menu_button_handler.h"
#include "game/offers/rate_us.h"
#include "game/raid/raid_manager.h"
#include "game/raid/raid_state.h"
#include "game/shop/daily/daily_items_manager.h"
#include "game/shop/shop_state.h"
#include "game/train/train_player.h"
#include "game/tutorial/tutorial_manager.h"

namespace cinder {

void GameController::Describe(Fields& fields) {
  fields.Required("_stateMachine", _stateMachine);
  fields.Required("_equipmentUIPrefab", _equipmentUIPrefab);
  fields.Required("_shopUIPrefab", _shopUIPrefab);
  fields.Required("_cheatMenu", _cheatMenu);
  fields.Required("_rateUs", _rateUs);
  fields.Required("_tutorialManager", _tutorialManager);
  fields.Required("_itemConfigGroup", _itemConfigGroup);
  fields.Required("_progressionSystem", _progressionSystem);
  fields.Required("_dailyItemsManager", _dailyItemsManager);
  fields.Required("_cardManager", _cardManager);
  fields.Required("_trainPlayer", _trainPlayer);
  fields.Required("_vignette", _vignette);
  fields.Required("_inventorySystem", _inventorySystem);
  fields.Required("_raidManager", _raidManager);
  fields.Required("_chapterManager", _chapterManager);
  fields.Required("_menuButtonHandler", _menuButtonHandler);
}

void GameController::Initialize() {
  // A controller that fails to claim the instance leaves here, before it can start any system a
  // second time.
  if (!ClaimInstance()) return;
  _stateMachine->Initialize();
  StartSystems();
  CreateStates();  // after the systems, to which a state may subscribe
  // The routine is not awaited, so the first state is entered below without waiting for both
  // templates to be finished.
  WorkOutScreensAhead();
  // The answer comes from the tutorial manager, so it may be asked only after StartSystems. Until
  // that stage is complete the game opens in the raid, afterwards in BattleState.
  const bool knowsTheGarage = _tutorialManager->IsStageComplete(TrainingStage::MasterOrganization);
  _stateMachine->SwitchState(knowsTheGarage ? GameStateId::BattleState : GameStateId::RaidState);
}

EquipmentUI* GameController::EquipUI() const { return _equipUI; }

void GameController::SetEquipmentUI(EquipmentUI& screen) { _equipUI = screen; }

void GameController::ClearEquipmentUI() { _equipUI = nullptr; }

void GameController::CreateStates() {
  _stateMachine->AddState(GameStateId::BattleState, std::make_unique<BattleState>(*_menuButtonHandler));
  _stateMachine->AddState(GameStateId::EquipState, std::make_unique<EquipState>(*_equipmentUIPrefab, *this));
  // UIController::Instance is dereferenced here, so the UI step of SystemInitializer has to run
  // before the step that calls this controller.
  _stateMachine->AddState(GameStateId::ShopState, std::make_unique<ShopState>(*UIController::Instance, *_shopUIPrefab));
  _stateMachine->AddState(GameStateId::RaidState, std::make_unique<RaidState>());
}

// A tab's screen is built from its template at every visit, and the first visit would also work the template out:
// longer than a frame can spare for the shop. That is done beforehand, a little each frame.
Routine GameController::WorkOutScreensAhead() {
  const std::array<const Template*, 2> screens{_shopUIPrefab, _equipmentUIPrefab};
  for (const Template* screen : screens) {
    // Each Step that returns false is followed by a wait for the next frame. When the shop's
    // template is done, the first step of the equipment template runs in that same frame.
    StagedCompile compile(*screen);
    while (!compile.Step()) co_await NextFrame();
  }
}

// A system may rely only on those before it.
void GameController::StartSystems() {
  _cheatMenu->Initialise(Vornhale::Initializer::CheatMenuIncluded);
  _rateUs->Initialise();
  _tutorialManager->Initialize();
  _itemConfigGroup->Initialize();
  _progressionSystem->Initialize();
  _dailyItemsManager->Initialize();
  _cardManager->Initialize();
  _trainPlayer->Initialize();
  _vignette->Watch(_trainPlayer->OnDamaged, _trainPlayer->OnHealed);
  _inventorySystem->Initialize(*_trainPlayer);
  _chapterManager->Initialize();
  // Takes the chapter manager, the inventory and the train, so it follows the initialization of
  // all three.
  _raidManager->Initialize(*_chapterManager, *_inventorySystem, *_trainPlayer);
  _menuButtonHandler->Initialize(*_stateMachine);
}

}  // namespace cinder
