#pragma once

#include "engine/time/routine.h"

namespace cinder {

/// The hand that shows what to do, until the player's first touch. It goes on moving while the game is paused.
class TutorialHand : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnAfterFrame(Seconds deltaTime) override;

  /// Hovers at `offset` from the target, turned toward it, but steps up or down rather than hide what is written there.
  /// Without a target, at the middle of the screen.
  void Point(Ref<Object> target, Vec2 offset);
  /// Its fingertip travels again and again to `offset` from the middle of the screen.
  void Swipe(Vec2 offset);

 private:
  Routine Breathe();
  Routine SwipeTo(Vec2 end);
  void FollowTarget();

  Ref<Object> _glove;  // a child, which bobs
  Ref<Object> _image;  // a child of that, drawn with the fingertip at the middle of its top edge
  float _breatheScale = 1.1F;
  Seconds _breatheDuration = 0.6F;
  Vec2 _swipeFromNorm{0.1F};  // as a fraction of the screen, from the bottom left
  Seconds _swipeDuration = 0.6F;
  Seconds _swipePause = 1;  // game time

  Ref<Object> _target;
  Vec2 _offset{0};
};

}  // namespace cinder
