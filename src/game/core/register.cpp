/*
 * Adds the core types to the registry in one pass, grouped by area: saving, timers, states and
 * camera, then currencies, popups, widgets, and sound with the `Vornhale` types. It creates no
 * objects of these types itself.
 */
#include "game/core/register.h"

#include "engine/content/type_registry.h"
#include "game/core/camera/camera_controller.h"
#include "game/core/canvases/ui_controller.h"
#include "game/core/popups/message_popup.h"
#include "game/core/popups/ui_factory.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/audio_settings.h"
#include "game/core/states/game_state_machine.h"
#include "game/core/timers/day_rollover.h"
#include "game/core/timers/global_timer_tick.h"
#include "game/core/timers/timer_service.h"
#include "game/core/vornhale/initializer.h"
#include "game/core/wallet/currencies_bar_controller.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/core/wallet/currency_sprites_data.h"
#include "game/core/widgets/clickable_area.h"
#include "game/core/widgets/gray_scale_toggle.h"
#include "game/core/widgets/notification_badge.h"
#include "game/core/widgets/ui_rotator.h"
#include "game/core/widgets/vignette_controller.h"

namespace cinder {

void RegisterCore(TypeRegistry& types) {
  // `SaveFile` and `SaveWriter` are not listed, being plain members that `SaveController` builds
  // in its `Initialize`.
  types.Add<SaveController, GlobalTimerTick, TimerService, DayRollover, GameStateMachine, CameraController>();
  types.Add<CurrenciesController, CurrenciesBarController, CurrencySpritesData>();
  // `UIFactory` has a required field that points to a `PopupTemplates`, so the two belong in the
  // registry together.
  types.Add<UIController, UIFactory, PopupTemplates, MessagePopup>();
  types.Add<ClickableArea, GrayScaleToggle, NotificationBadge, UIRotator, VignetteController>();
  types.Add<AudioSettings, Vornhale::Initializer, Vornhale::TweenInitModule, Vornhale::AudioControllerInitModule>();
}

}  // namespace cinder
