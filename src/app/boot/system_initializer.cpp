#include "app/boot/system_initializer.h"

#include "app/boot/game_controller.h"
#include "engine/time/time.h"
#include "game/adverts/ads_service.h"
#include "game/core/camera/camera_controller.h"
#include "game/core/canvases/ui_controller.h"
#include "game/core/popups/ui_factory.h"
#include "game/core/save/save_controller.h"
#include "game/core/timers/day_rollover.h"
#include "game/core/timers/global_timer_tick.h"
#include "game/core/timers/timer_service.h"
#include "game/core/vornhale/initializer.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/offers/interstitial_manager.h"
#include "game/offers/offer_manager.h"
#include "game/settings/settings.h"

namespace cinder {

void SystemInitializer::Describe(Fields& fields) {
  fields.Required("_saveController", _saveController);
  fields.Required("_globalTimerTick", _globalTimerTick);
  fields.Required("_timerService", _timerService);
  fields.Required("_dayRollover", _dayRollover);
  fields.Required("_initialiser", _initialiser);
  fields.Required("_interstitialManager", _interstitialManager);
  fields.Required("_offerManager", _offerManager);
  fields.Required("_uiController", _uiController);
  fields.Required("_uiFactory", _uiFactory);
  fields.Required("_cameraController", _cameraController);
  fields.Required("_currenciesController", _currenciesController);
  fields.Required("_settings", _settings);
  fields.Required("_gameController", _gameController);
}

void SystemInitializer::Initialize() { Instance = this; }

void SystemInitializer::InitializeSave() {
  _saveController->Initialize();
  _globalTimerTick->Initialize();
  _timerService->Initialize();
  _dayRollover->Initialize();
}

void SystemInitializer::InitializeModules() { _initialiser->Initialize(); }

void SystemInitializer::InitializeAds() {
  AdsService::Initialize(Vornhale::Initializer::SimulateAds);
  _interstitialManager->Initialize();
  _offerManager->Initialize();
}

void SystemInitializer::InitializeUI() {
  _uiController->Initialize();
  _uiFactory->Initialize();
}

void SystemInitializer::InitializeBaseGame() {
  _cameraController->Initialize();
  _currenciesController->Initialize();
  _settings->Initialize();
  _gameController->Initialize();
  // What ran out while the game was closed, as the idle pack's wait, is done before the first screen shows, not a
  // second later, once everything that answers it is listening; but not while the game's clock is held still, when no
  // tick comes.
  if (Time::Scale() > 0) _globalTimerTick->Tick();
}

}  // namespace cinder
