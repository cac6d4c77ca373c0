#pragma once

#include "engine/scene/single_instance.h"

namespace cinder {

class CameraController;
class CurrenciesController;
class DayRollover;
class GameController;
class GlobalTimerTick;
class InterstitialManager;
class OfferManager;
class SaveController;
class Settings;
class TimerService;
class UIController;
class UIFactory;
namespace Vornhale {
class Initializer;
}

/// Wakes the services of the game root, a group at a time, in the order in which they depend on each other.
class SystemInitializer : public Component, public SingleInstance<SystemInitializer> {
 public:
  void Describe(Fields& fields) override;

  void Initialize();
  void InitializeSave();
  void InitializeModules();
  void InitializeAds();
  void InitializeUI();
  void InitializeBaseGame();

 private:
  Ref<SaveController> _saveController;
  Ref<GlobalTimerTick> _globalTimerTick;
  Ref<TimerService> _timerService;
  Ref<DayRollover> _dayRollover;
  Ref<Vornhale::Initializer> _initialiser;
  Ref<InterstitialManager> _interstitialManager;
  Ref<OfferManager> _offerManager;
  Ref<UIController> _uiController;
  Ref<UIFactory> _uiFactory;
  Ref<CameraController> _cameraController;
  Ref<CurrenciesController> _currenciesController;
  Ref<Settings> _settings;
  Ref<GameController> _gameController;
};

}  // namespace cinder
