#pragma once

#include "engine/base/ref.h"
#include "game/core/states/game_state_machine.h"

namespace cinder {

class Template;
class UIController;

/// The shop. Its screen exists only between `Enter` and `Exit`.
class ShopState : public GameState {
 public:
  ShopState(UIController& uiController, const Template& shopUIPrefab);

  void Enter() override;
  void Exit() override;

 private:
  Ref<UIController> _uiController;
  const Template& _shopUIPrefab;
  Ref<Object> _shopUIInstance;
};

}  // namespace cinder
