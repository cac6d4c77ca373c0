/*
 * Draws one chest and passes its clicks on to the callback given to Initialize. It keeps no opened
 * state of its own: the owner calls Refresh whenever that may have changed, and the bob is started
 * or stopped there.
 */
#include "game/chapters/chests/chest_ui.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/sound/sounds.h"
#include "game/core/widgets/notification_badge.h"

namespace cinder {
namespace {

constexpr float BobHeight = 10;  // canvas units
constexpr Seconds BobRise = 0.5F;

}  // namespace

void ChestUI::Describe(Fields& fields) {
  fields.Required("closedSprite", closedSprite);
  fields.Required("openedSprite", openedSprite);
  fields.Required("chestImage", chestImage);
  fields.Required("redNotify", redNotify);
  fields.Required("button", button);
  fields.Required("levelText", levelText);
}

void ChestUI::Initialize(int requiredLevel, std::function<void()> onClick) {
  levelText->SetText(fmt::format("Level {}", requiredLevel));
  button->OnClick.Subscribe(this, [onClick = std::move(onClick)] {
    onClick();
    UiSound::Click();
  });
}

void ChestUI::Refresh(bool opened, bool available) {
  chestImage->SetSprite(opened ? openedSprite : closedSprite);
  redNotify->SetShown(available);
  button->SetInteractable(available);
  // Each refresh starts the bob afresh from the resting place; without the stop, a second tween
  // would join the one still running.
  StopAttentionAnimation();
  if (available) PlayAttentionAnimation();
}

void ChestUI::PlayAttentionAnimation() {
  // Up in half a second and down in another, without end, so it has to be killed explicitly.
  _attentionSeq = TweenLocalY(chestImage->GetObject(), BobHeight, BobRise)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(Tween::Forever, LoopMode::Yoyo);
}

void ChestUI::StopAttentionAnimation() {
  _attentionSeq.Kill();
  // Killing the tween leaves the image at whatever height it had reached.
  chestImage->GetObject().SetLocalPosition({0, 0});
}

}  // namespace cinder
