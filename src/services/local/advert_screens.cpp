/*
 * Runs the simulated advert, the banner and the consent dialog. The advert suspends game time
 * while enabled, so its tweens use the device clock; the end of its countdown and its skip button
 * both lead to Close. The banner refits itself to the safe area on each update. The advert and the
 * dialog destroy their object first and raise the result afterwards.
 */
#include "services/local/advert_screens.h"

#include "engine/content/fields.h"
#include "engine/render/screen.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"

namespace cinder {

void AdvertScreen::Describe(Fields& fields) {
  fields.Required("skipButton", skipButton);
  fields.Required("progressBar", progressBar);
  fields.Required("countdownText", countdownText);
  fields.Required("rewardNote", rewardNote);
  fields.Required("rays", rays);
  fields.Required("product", product);
}

// Tied to enabling and not to Play, so hiding or destroying the screen also lets the game run
// again.
void AdvertScreen::OnEnable() { Time::SetSuspended(true); }

void AdvertScreen::OnDisable() { Time::SetSuspended(false); }

void AdvertScreen::Play(Seconds duration, bool rewarded) {
  rewardNote->SetActive(rewarded);
  skipButton->OnClick.Subscribe(this, [this] { Close(false); });

  const auto showProgress = [this, duration](float progress) {
    progressBar->SetValue(progress);
    // Rounded up, so 0 appears only at the very end: with a duration of 5, progress 0.5 leaves 2.5
    // and shows 3.
    countdownText->SetText(std::to_string(static_cast<int>(std::ceil(duration * (1 - progress)))));
  };
  // Drawn once by hand, so the full time shows before the tween's first step.
  showProgress(0);
  TweenProgress(this, duration, showProgress).SetEase(Ease::Linear).SetClock(Clock::Device).OnComplete([this] {
    Close(true);
  });
  // A whole turn ends where it began, so the endless loop has no visible jump.
  TweenLocalRotation(*rays, -360, 24).SetEase(Ease::Linear).SetLoops(Tween::Forever).SetClock(Clock::Device);
  TweenLocalY(*product, product->LocalPosition().y + 24, 0.6F)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::Forever, LoopMode::Yoyo)
      .SetClock(Clock::Device);
}

void AdvertScreen::Close(bool watched) {
  // Destroying the object disables the screen, which resumes the game before listeners hear the
  // result.
  GetObject().Destroy();
  OnClosed.Raise(watched);
}

void BannerStrip::Describe(Fields& fields) {
  fields.Required("background", background);
  fields.Required("advert", advert);
  fields("height", height);
}

void BannerStrip::Show(BannerPosition position, Color color) {
  _position = position;
  background->SetColor(color);
  GetObject().SetActive(true);
  Fit();
}

void BannerStrip::Fit() {
  const bool atTop = _position == BannerPosition::TopCenter;
  const Rect safe = Screen::SafeArea();
  // The band outside the safe area, divided by the canvas scale to get canvas units. On a screen
  // 2400 high whose safe area ends at 2280, a scale of 2 gives 60 at the top, and a strip of 100
  // becomes 160.
  const float notch = (atTop ? Screen::Size().y - safe.Max().y : safe.min.y) / Canvas::Scale();
  const float edge = atTop ? 1 : 0;
  const Frame frame{.anchorMin{0, edge}, .anchorMax{1, edge}, .pivot{0.5F, edge}, .size{0, height + notch}};
  // This runs on every update, so an unchanged frame is left alone.
  if (frame == background->GetObject().GetFrame()) return;
  background->GetObject().SetFrame(frame);
  // Half the notch, away from the screen's edge, keeps the advert in the clear part: a notch of 60
  // at the top moves it by -30.
  advert->SetLocalPosition({0, (atTop ? -notch : notch) / 2});
}

void ConsentDialog::Describe(Fields& fields) {
  fields.Required("acceptButton", acceptButton);
  fields.Required("declineButton", declineButton);
}

void ConsentDialog::OnCreate() {
  acceptButton->OnClick.Subscribe(this, [this] { Answer(true); });
  declineButton->OnClick.Subscribe(this, [this] { Answer(false); });
}

void ConsentDialog::Answer(bool consents) {
  GetObject().Destroy();
  OnAnswered.Raise(consents);
}

}  // namespace cinder
