#pragma once

#include <functional>

#include "engine/time/tween.h"

namespace cinder {

class Button;
class Image;
class Label;
class NotificationBadge;
struct Sprite;

/// One chapter chest in the lobby. It bobs while it can be opened.
class ChestUI : public Component {
 public:
  void Describe(Fields& fields) override;

  void Initialize(int requiredLevel, std::function<void()> onClick);
  void Refresh(bool opened, bool available);
  void StopAttentionAnimation();

 private:
  void PlayAttentionAnimation();

  const Sprite* closedSprite = nullptr;
  const Sprite* openedSprite = nullptr;
  Ref<Image> chestImage;
  Ref<NotificationBadge> redNotify;
  Ref<Button> button;
  Ref<Label> levelText;

  Tween _attentionSeq;
};

}  // namespace cinder
