/*
 * On creation, makes each click of the `Button` on the same object tell the `UiSystem` to ignore a
 * second tap.
 */
#include "engine/ui/controls/double_tap_guard.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/system/ui_system.h"

namespace cinder {

void DoubleTapGuard::OnCreate() {
  if (auto* button = GetObject().Get<Button>()) {
    button->OnClick.Subscribe(this, [] { UiSystem::Get().IgnoreSecondTap(); });
  }
}

}  // namespace cinder
