/*
 * Bends progress by an ease or by a line through keys. Only the In form of each ease has a
 * formula; Eased gets Out and InOut by mirroring it. A curve without keys falls back on its ease.
 */
#include "engine/base/easing.h"

namespace cinder {
namespace {

/// Four parabolic hops, each half as long as the one before, ending at 1.
float Bounce(float t) {
  // The hops take 1, 1, 0.5 and 0.25 of this width, the first being only the second half of a hop.
  const float x = t * 2.75F;
  const auto hop = [x](float middle, float halfWidth) {
    // Is 1 at both edges and lowest in the middle: the second hop dips to 0.75.
    return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
  };
  if (x < 1) return hop(0, 1);
  if (x < 2) return hop(1.5F, 0.5F);
  return x < 2.5F ? hop(2.25F, 0.25F) : hop(2.625F, 0.125F);
}

float EasedIn(Ease ease, float t) {
  constexpr float Overshoot = 1.70158F;  // backs up by a tenth
  switch (ease) {
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3F);
    case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
    // InBounce, the one In form left, is Bounce mirrored.
    default: return 1 - Bounce(1 - t);
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are answered here because some formulas miss them: InExpo gives about 0.001 at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // 0 is In, 1 is Out, 2 is InOut. OutCubic is 5, so its form is 1 and its In form is 4, InCubic.
  const int form = (static_cast<int>(ease) - 1) % 3;
  const auto in = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == 0) return EasedIn(in, t);
  if (form == 1) return 1 - EasedIn(in, 1 - t);
  // InOutQuad at 0.75 is 1 - 0.25 / 2 = 0.875.
  return t < 0.5F ? EasedIn(in, 2 * t) / 2 : 1 - EasedIn(in, 2 - 2 * t) / 2;
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return Eased(_ease, time);
  if (time <= _keys.front().x) return _keys.front().y;
  if (time >= _keys.back().x) return _keys.back().y;

  // The checks above keep `time` below the last key, so the search ends in range and, with keys in
  // order, `span.x` is above 0.
  size_t next = 1;
  while (_keys[next].x <= time) ++next;
  const Vec2 from = _keys[next - 1];
  const Vec2 span = _keys[next] - from;
  const float t = (time - from.x) / span.x;
  // Makes the line leave and arrive at the slopes of its two keys; the factor t * (1 - t) keeps it
  // on the keys themselves.
  const float bend = Lerp(SlopeAt(next - 1) * span.x - span.y, span.y - SlopeAt(next) * span.x, t);
  return from.y + span.y * t + t * (1 - t) * bend;
}

float Curve::SlopeAt(size_t key) const {
  const auto slopeAfter = [this](size_t i) {
    const Vec2 span = _keys[i + 1] - _keys[i];
    return span.x > 0 ? span.y / span.x : 0;
  };
  if (key == 0) return slopeAfter(0);
  if (key + 1 == _keys.size()) return slopeAfter(key - 1);
  // The harmonic mean is flat at a peak and never steep enough to overshoot.
  const float before = slopeAfter(key - 1);
  const float after = slopeAfter(key);
  // Slopes of 1 and 3 give 1.5; opposite signs, or a flat side, give 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace cinder
