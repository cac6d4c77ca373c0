/*
 * Scrolls a child by moving its local position; the offset is read back from that position, not
 * stored. A drag sets the offset directly while `OnUpdate` measures its speed; after release
 * `Coast` carries that speed on and springs back from an end. `ScrollTo`, used by the wheel and
 * `Reveal`, stops the motion and stays within the range.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/content/fields.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace cinder {
namespace {

constexpr float WheelStep = 110;   // canvas units to a notch
constexpr float Friction = 3;      // these three are rates of decay, per second
constexpr float SpringRate = 14;   // of the distance past an end
constexpr float EndFriction = 30;  // of the speed past an end
constexpr float Smoothing = 25;    // how quickly the measured speed follows the finger, per second
constexpr float RestSpeed = 8;     // units a second
constexpr float RestDistance = 0.25F;
constexpr float MostStretch = 160;  // units that a finger can pull it past an end

float Decay(float rate, Seconds step) { return std::exp(-rate * step); }

}  // namespace

void ScrollView::Describe(Fields& fields) {
  fields.Required("content", content);
  fields("horizontal", horizontal);
}

void ScrollView::OnDisable() {
  _dragging = false;
  _velocity = 0;
}

float ScrollView::Offset() const {
  const Object& view = GetObject();
  const Frame& frame = content->GetFrame();
  // The local position counts from this anchor point, here measured from the view's lower left
  // corner.
  const Vec2 anchor = view.Size() * glm::mix(frame.anchorMin, frame.anchorMax, frame.pivot);
  const Vec2 corner = anchor + content->LocalPosition() + content->LocalRect().min;
  // Vertically, this is how far the content's top lies above the view's. With content 1000 tall in
  // a view of 400, a bottom corner at -600 gives 0, and one at 0 gives 600, the whole range.
  return horizontal ? -corner.x : corner.y + content->Size().y - view.Size().y;
}

void ScrollView::SetOffset(float offset) {
  const float step = offset - Offset();
  content->SetLocalPosition(content->LocalPosition() + (horizontal ? Vec2{-step, 0} : Vec2{0, step}));
}

float ScrollView::Range() const {
  const Vec2 excess = content->Size() - GetObject().Size();
  return std::max(horizontal ? excess.x : excess.y, 0.F);
}

void ScrollView::ScrollTo(float offset) {
  _velocity = 0;
  SetOffset(std::clamp(offset, 0.F, Range()));
}

void ScrollView::Reveal(const Object& target) {
  const Rect view = GetObject().LocalRect();
  const Rect rect = (GetObject().WorldMatrix().Inverse() * target.WorldMatrix()).Bounds(target.LocalRect());
  const float beforeStart = horizontal ? view.min.x - rect.min.x : rect.Max().y - view.Max().y;
  const float pastEnd = horizontal ? rect.Max().x - view.Max().x : view.min.y - rect.min.y;
  // A target 80 past the end with 300 to spare before it scrolls by 80; one 50 before the start
  // scrolls by -50. One larger than the view is shown from its start.
  ScrollTo(Offset() + std::min(std::max(pastEnd, 0.F), -beforeStart));
}

float ScrollView::Along(Vec2 screenPoint) const {
  const Vec2 local = GetObject().ToLocal(Canvas::FromScreen(screenPoint));
  return horizontal ? -local.x : local.y;
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) { _velocity = 0; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _dragging = true;
  _velocity = 0;
  _lastOffset = Offset();
  // Gripping where the finger was before this movement lets the next `OnDrag` include it.
  _grip = _lastOffset - Along(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float wanted = _grip + Along(event.position);
  const float within = std::clamp(wanted, 0.F, Range());
  const float pull = wanted - within;
  // The stretch nears 160 but never reaches it: a pull of 320 past an end moves the content 80.
  SetOffset(within + MostStretch * pull / (2 * MostStretch + std::abs(pull)));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  _dragging = false;
  if (event.cancelled) _velocity = 0;
}

void ScrollView::OnWheel(float notches) {
  if (!_dragging) ScrollTo(Offset() - notches * WheelStep);
}

void ScrollView::OnUpdate(Seconds /*deltaTime*/) {
  const Seconds step = Time::Delta(Clock::Unscaled);
  // The speed below is divided by the step.
  if (step <= 0) return;
  if (!_dragging) {
    Coast(step);
    return;
  }
  const float offset = Offset();
  // At 60 frames a second about 0.66 of the old speed is kept each frame, so a finger that rests
  // before letting go leaves little to coast on.
  _velocity = Lerp((offset - _lastOffset) / step, _velocity, Decay(Smoothing, step));
  _lastOffset = offset;
}

void ScrollView::Coast(Seconds step) {
  const float offset = Offset() + _velocity * step;
  const float within = std::clamp(offset, 0.F, Range());
  // Content left outside a range that has shrunk fails this test, and so springs back even without
  // speed.
  if (_velocity == 0 && offset == within) return;

  // Exponential decay makes the return independent of the frame rate: at 60 frames a second, 100
  // units past an end become about 79 after one frame.
  const float past = (offset - within) * Decay(SpringRate, step);
  SetOffset(std::abs(past) < RestDistance ? within : within + past);
  _velocity *= Decay(offset == within ? Friction : EndFriction, step);
  if (std::abs(_velocity) < RestSpeed) _velocity = 0;
}

}  // namespace cinder
