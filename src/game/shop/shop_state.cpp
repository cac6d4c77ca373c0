/*
 * Builds the shop's screen from its template under the shop canvas on entering, and destroys it on
 * leaving. If the canvas parent or the `ShopUI` component is missing, `Enter` logs an error and
 * returns without announcing the shop as open.
 */
#include "game/shop/shop_state.h"

#include "engine/content/template.h"
#include "game/core/canvases/ui_controller.h"
#include "game/core/game_logger.h"
#include "game/core/global_events.h"
#include "game/shop/chests/chest_section_manager.h"
#include "game/shop/shop_ui.h"

namespace cinder {

ShopState::ShopState(UIController& uiController, const Template& shopUIPrefab)
    : _uiController(uiController), _shopUIPrefab(shopUIPrefab) {
  ChestSectionManager::BoundFreeWaits();
}

void ShopState::Enter() {
  _uiController->SwitchCanvas(CanvasType::Shop);
  Object* parent = _uiController->GetCanvasParent(CanvasType::Shop);
  if (parent == nullptr) {
    GameLogger::LogError("ShopState: не удалось получить родительский Transform для ShopState.");
    return;
  }
  _shopUIInstance = Instantiate(_shopUIPrefab, parent);
  auto* screen = _shopUIInstance->Get<ShopUI>();
  if (screen == nullptr) {
    GameLogger::LogError("ShopState: на префабе отсутствует компонент ShopUI.");
    return;
  }
  // Comes before the announcement, so that listeners find the screen ready.
  screen->Initialize();
  GlobalEvents::RaiseShopMenuOpened();
}

void ShopState::Exit() {
  // Raised while the screen still exists; it is destroyed only afterwards.
  GlobalEvents::RaiseShopMenuClosed();
  if (_shopUIInstance) _shopUIInstance->Destroy();
}

}  // namespace cinder
