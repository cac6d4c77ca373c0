/*
 * Places and animates the tutorial's hand in one of two ways: hovering beside a target or swiping
 * across the screen. Pointing recomputes place and tilt after each frame, so the hand follows a
 * moving target, while an endless routine makes the glove breathe. Swiping runs its own endless
 * routine on the object itself.
 */
#include "game/tutorial/tutorial_hand.h"

#include "engine/content/fields.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/system/ui_system.h"

namespace cinder {
namespace {

constexpr float BobHeight = 10;    // canvas units
constexpr float LargestLean = 60;  // canvas units to the side of the hand at which it may aim
constexpr Degrees RestTilt = 25;

}  // namespace

void TutorialHand::Describe(Fields& fields) {
  fields.Required("_glove", _glove);
  fields.Required("_image", _image);
  fields("_breatheScale", _breatheScale);
  fields("_breatheDuration", _breatheDuration);
  fields("_swipeFromNorm", _swipeFromNorm);
  fields("_swipeDuration", _swipeDuration);
  fields("_swipePause", _swipePause);
}

void TutorialHand::OnEnable() {
  UiSystem::Get().OnAnyPress.Subscribe(WhileEnabled(), [this] { GetObject().SetActive(false); });
}

void TutorialHand::OnAfterFrame(Seconds /*deltaTime*/) { FollowTarget(); }

void TutorialHand::Point(Ref<Object> target, Vec2 offset) {
  _target = target;
  _offset = offset;
  GetObject().SetActive(true);
  _glove->SetLocalRotation(RestTilt);
  // Places the hand at once, so it need not wait for the next OnAfterFrame.
  FollowTarget();
  Breathe();
}

void TutorialHand::Swipe(Vec2 offset) {
  GetObject().SetActive(true);
  _glove->SetLocalRotation(RestTilt);
  // Lowers the image by half its height, which puts the fingertip at the glove's origin: an image
  // 100 high sits at y = -50, with its top edge at 0.
  _image->SetLocalPosition({0, -_image->Size().y / 2});
  SwipeTo(offset);
}

void TutorialHand::FollowTarget() {
  if (!_target) return;
  const Rect target = _target->WorldRect();
  // Half of both sizes together is the distance at which the two just touch: a target 100 high and
  // a hand 60 high need 80.
  const Vec2 clearance = (target.size + _image->Size()) / 2.F;
  Vec2 offset = _offset;
  // They overlap only if both axes are too close. The hand then moves vertically to the side its
  // offset favours, and down for an offset of 0.
  if (std::abs(offset.x) < clearance.x && std::abs(offset.y) < clearance.y) {
    offset.y = offset.y > 0 ? clearance.y : -clearance.y;
  }

  // A control at the screen's edge would push the hand off it.
  const Vec2 reach = (Canvas::Size() - _image->Size()) / 2.F;
  const Vec2 place = glm::clamp(target.Centre() + offset, -reach, reach);
  GetObject().SetPosition(place);

  // Limits the sideways lean: with the hand at x = 0 and the target at x = 200, it aims at x = 60.
  const Vec2 aim{std::clamp(target.Centre().x, place.x - LargestLean, place.x + LargestLean), target.Centre().y};
  // The glove points up at rotation 0, so a target straight above, at 90 degrees, needs no turn.
  if (place != aim) _glove->SetLocalRotation(AngleOf(aim - place) - 90);
}

Routine TutorialHand::Breathe() {
  // Four tweens of half the duration make one cycle: 4 * 0.3 = 1.2 s at the default 0.6.
  const Seconds beat = _breatheDuration / 2;
  const auto gently = [](const Tween& tween) { return tween.SetEase(Ease::InOutSine).SetClock(Clock::Unscaled); };
  while (true) {
    co_await gently(TweenScale(*_glove, Vec2{_breatheScale}, beat));
    co_await gently(TweenLocalY(*_glove, BobHeight, beat));
    co_await gently(TweenScale(*_glove, Vec2{1}, beat));
    co_await gently(TweenLocalY(*_glove, 0, beat));
  }
}

Routine TutorialHand::SwipeTo(Vec2 end) {
  while (true) {
    // Canvas positions count from the middle, so 0.1 of a width of 1000 becomes x = -400.
    GetObject().SetPosition((_swipeFromNorm - 0.5F) * Canvas::Size());
    co_await TweenPosition(GetObject(), end, _swipeDuration).SetEase(Ease::InOutQuad).SetClock(Clock::Unscaled);
    co_await Wait(_swipePause);
  }
}

}  // namespace cinder
