/*
 * Runs a popup's opening animation, its closing and its hold on game time. Popups that pause the
 * game share one list, and time restarts when the last leaves it.
 */
#include "game/core/popups/popup.h"

#include "engine/content/fields.h"
#include "engine/time/tween.h"
#include "engine/ui/controls/button.h"
#include "game/core/popups/tap_grace.h"
#include "game/core/sound/sounds.h"

namespace cinder {

void IPopup::Describe(Fields& fields) { fields("panel", panel); }

void IPopup::Activate() {
  constexpr float StartScale = 0.8F;
  constexpr Seconds Duration = 0.22F;
  TapGrace::Begin(GetObject());
  if (!panel) return;
  KillTweens(panel);
  panel->SetLocalScale(StartScale);
  // Unscaled, so it still plays while a popup holds the time scale at 0.
  TweenScale(*panel, Vec2{1}, Duration).SetEase(Ease::OutBack).SetClock(Clock::Unscaled);
}

void IPopup::DestroyPopup() {
  // The flag is set before the callbacks, so one that closes the popup again returns here.
  if (std::exchange(_closed, true)) return;
  OnClosing();
  ResumeGame();
  OnClose.Raise(*this);
  GetObject().Destroy();
}

void IPopup::CloseOn(Button& button) {
  button.OnClick.Subscribe(this, [this] {
    UiSound::Click();
    DestroyPopup();
  });
}

void IPopup::PauseGame() {
  _pausing.emplace_back(this);
  Time::SetScale(0);
}

void IPopup::ResumeGame() {
  // A popup that holds no pause leaves the time scale alone.
  if (std::erase(_pausing, this) == 0) return;
  std::erase_if(_pausing, [](const Ref<IPopup>& popup) { return !popup.IsAlive(); });
  if (_pausing.empty()) Time::SetScale(1);
}

}  // namespace cinder
