/*
 * Shows a short message that grows, waits and closes itself. `Open` asks the factory for a popup
 * and passes the text through a callback to `Show`, which sets it and starts the animation.
 */
#include "game/core/popups/message_popup.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "game/core/popups/ui_factory.h"

namespace cinder {

void MessagePopup::Open(std::string_view message) {
  // The callback holds only a view, so the text must stay valid until it has run.
  UIFactory::Instance->CreatePopup<MessagePopup>(PopupsName::Message, CanvasParentName::INTERACT,
                                                 [message](MessagePopup& toast) { toast.Show(message); });
}

void MessagePopup::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("_messageText", _messageText);
  fields.Required("_contentRoot", _contentRoot);
}

void MessagePopup::Activate() { Animate(); }

void MessagePopup::Show(std::string_view message) {
  _messageText->SetText(message);
  Animate();
}

void MessagePopup::Animate() {
  constexpr float StartScale = 0.05F;
  constexpr Seconds GrowTime = 0.5F;
  constexpr Seconds StayTime = 2;
  const auto grow = [this](int axis, Seconds duration) {
    return TweenProgress(_contentRoot, duration,
                         [this, axis](float t) {
                           // Rewrites one axis of the current scale, because the two tweens
                           // overlap.
                           Vec2 scale = _contentRoot->LocalScale();
                           scale[axis] = Lerp(StartScale, 1, t);
                           _contentRoot->SetLocalScale(scale);
                         })
        .SetEase(Ease::OutBack);
  };

  // Both `Activate` and `Show` lead here, so a running sequence must go before another drives the
  // same scale.
  _sequence.Kill();
  _contentRoot->SetLocalScale(StartScale);
  // Tall first, then wide.
  _sequence = Sequence(this)
                  .Append(grow(1, GrowTime))
                  .Insert(GrowTime / 2, grow(0, GrowTime / 2))
                  .AppendInterval(StayTime)
                  .OnComplete([this] { DestroyPopup(); });
}

}  // namespace cinder
