#include "engine/physics/triggers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace cinder {
namespace {

constexpr float LongestTravel = 4;  // units a frame; what goes further was put there, and touched nothing on the way
constexpr float Stride = 0.12F;     // units between tests along the way

/// A float's bits as a number that sorts as the float does, with not-a-number after all, whatever its sign: an edge
/// that is no number ends the look for what lies right of another, and so must lie right of every edge.
uint32_t OrderedBits(float value) {
  if (std::isnan(value)) return UINT32_MAX;
  const auto bits = std::bit_cast<uint32_t>(value);
  return (bits & 0x8000'0000U) != 0 ? ~bits : bits | 0x8000'0000U;
}

/// One byte of those bits, the lowest first.
uint32_t DigitOf(float value, size_t digit) { return OrderedBits(value) >> (8 * digit) & 0xFFU; }

}  // namespace

uint64_t Triggers::PairOf(const Candidate& candidate) {
  return uint64_t{candidate.older->serial} << 32U | candidate.newer->serial;
}

Triggers::Reach Triggers::SweepOf(Collider& collider) {
  if (collider._serial == 0) collider._serial = ++_lastSerial;
  const Outline& outline = collider.WorldOutline();
  const Rect now = outline.Bounds();
  const std::optional<Rect> before = std::exchange(collider._lastBounds, now);
  Vec2 travel = before ? now.Centre() - before->Centre() : Vec2{0};
  if (glm::dot(travel, travel) > LongestTravel * LongestTravel) travel = {};
  const Rect reach{now.min - glm::max(travel, Vec2{0}), now.size + glm::abs(travel)};
  _sweeps.push_back({.travel = travel, .collider = &collider, .outline = &outline, .object = &collider.GetObject()});
  return {.low = reach.min,
          .high = reach.Max(),
          .serial = collider._serial,
          .sweep = static_cast<uint32_t>(_sweeps.size() - 1),
          .isTrigger = collider.IsTrigger(),
          .isLine = outline.GetKind() == Outline::Kind::Line,
          .changed = before != now};
}

void Triggers::FindContacts(std::span<const std::vector<Collider*>> listed, std::vector<Contact>& contacts) {
  _sweeps.clear();
  _reaches.clear();
  _layers.clear();
  _layerEnds.clear();
  for (const std::vector<Collider*>& colliders : listed) {
    if (colliders.empty()) continue;
    const Layer layer = colliders.front()->GetLayer();
    const LayerMask meets = _settings.MetBy(layer);
    if (meets.IsEmpty()) continue;
    const auto first = static_cast<std::ptrdiff_t>(_reaches.size());
    bool anyTrigger = false;
    // A crowd's colliders and objects lie all over memory: each is asked for a few ahead of its turn, the collider
    // first, and its object once the collider is near enough to read where that is.
    constexpr size_t ColliderAhead = 8;
    constexpr size_t ObjectAhead = 4;
    for (size_t i = 0; i < colliders.size(); ++i) {
      if (i + ColliderAhead < colliders.size()) __builtin_prefetch(colliders[i + ColliderAhead]);
      if (i + ObjectAhead < colliders.size()) {
        const Object* object = &colliders[i + ObjectAhead]->GetObject();
        __builtin_prefetch(object);
        __builtin_prefetch(reinterpret_cast<const char*>(object) + 64);
      }
      Collider& collider = *colliders[i];
      if (collider.IsPresent()) anyTrigger |= _reaches.emplace_back(SweepOf(collider)).isTrigger;
    }
    if (_reaches.begin() + first == _reaches.end()) continue;
    SortByLeft(std::span(_reaches).subspan(static_cast<size_t>(first)));
    _layers.push_back({.layer = layer, .meets = meets, .anyTrigger = anyTrigger});
    _layerEnds.push_back(_reaches.size());
  }
  for (size_t i = 0, first = 0; i < _layers.size(); first = _layerEnds[i++])
    _layers[i].reaches = std::span(_reaches).subspan(first, _layerEnds[i] - first);

  _candidates.clear();
  // Layer against layer, so that a crowd costs nothing for standing close to its own kind.
  for (const LayerReaches& lefts : _layers) {
    for (const LayerReaches& rights : _layers) {
      // Solids that touch each other are Box2D's business.
      if (lefts.meets.Contains(rights.layer) && (lefts.anyTrigger || rights.anyTrigger))
        FindRightwards(lefts.reaches, rights.reaches);
    }
  }

  _touching.NextFrame(_candidates.size());
  _began.clear();
  // Each pair's place in the table is asked for a few pairs ahead.
  constexpr size_t Ahead = 8;
  for (size_t i = 0; i < _candidates.size(); ++i) {
    if (i + Ahead < _candidates.size()) _touching.Prefetch(PairOf(_candidates[i + Ahead]));
    Test(_candidates[i]);
  }
  // Earliest first, and those at one moment in the order of their serials, which each carries along: a crowd's
  // colliders lie all over memory, and a sort would fetch each of them many times over.
  std::ranges::sort(_began, {}, [](const Began& began) { return std::pair(began.when, began.pair); });
  for (const Began& began : _began)
    contacts.emplace_back(*_sweeps[began.older].collider, *_sweeps[began.newer].collider, began.when);
}

// Only the bounds are moved about. A crowd's left edges lie in no order that comparisons could guess, and nearly every
// one of them mispredicts, so a large layer is sorted by the digits of its edges' bits instead, a byte at a time.
void Triggers::SortByLeft(std::span<Reach> reaches) {
  constexpr size_t Few = 48;
  if (reaches.size() < Few) {
    std::ranges::sort(reaches, {}, [](const Reach& reach) { return OrderedBits(reach.low.x); });
    return;
  }
  constexpr size_t Digits = 4;
  std::array<std::array<uint32_t, 256>, Digits> counts{};
  for (const Reach& reach : reaches) {
    for (size_t digit = 0; digit < Digits; ++digit) ++counts[digit][DigitOf(reach.low.x, digit)];
  }
  _sorting.resize(reaches.size());
  std::span<Reach> from = reaches;
  std::span<Reach> to = _sorting;
  for (size_t digit = 0; digit < Digits; ++digit) {
    std::array<uint32_t, 256>& starts = counts[digit];
    // A digit that all of them share orders nothing: the crowd stands within a few units, so the highest seldom do.
    if (starts[DigitOf(from.front().low.x, digit)] == reaches.size()) continue;
    uint32_t sum = 0;
    for (uint32_t& start : starts) sum += std::exchange(start, sum);
    for (const Reach& reach : from) to[starts[DigitOf(reach.low.x, digit)]++] = reach;
    std::swap(from, to);
  }
  if (from.data() != reaches.data()) std::ranges::copy(from, reaches.begin());
}

void Triggers::FindRightwards(std::span<const Reach> lefts, std::span<const Reach> rights) {
  auto next = rights.begin();
  for (const Reach& left : lefts) {
    while (next != rights.end() && next->low.x < left.low.x) ++next;
    // These begin within its reach along x, so only y is left to ask about.
    for (auto right = next; right != rights.end() && right->low.x <= left.high.x; ++right) {
      if (right->low.y > left.high.y || left.low.y > right->high.y) continue;
      if (!(left.isTrigger || right->isTrigger)) continue;
      const bool leftIsOlder = left.serial < right->serial;
      // Two that begin level come up twice, once each way round.
      if (!leftIsOlder && right->low.x == left.low.x) continue;
      _candidates.push_back(leftIsOlder ? Candidate{&left, &*right} : Candidate{&*right, &left});
    }
  }
}

void Triggers::Test(const Candidate& candidate) {
  const Reach& older = *candidate.older;
  const Reach& newer = *candidate.newer;
  const uint64_t pair = PairOf(candidate);
  const bool wereTouching = _touching.TouchedBefore(pair);
  const bool moved = older.changed || newer.changed;
  // Two compact shapes part when their bounds do, which spares a flame in a crowd most of its tests.
  if (wereTouching && (!moved || !(older.isLine || newer.isLine))) return _touching.Mark(pair);

  const Sweep& olderSweep = _sweeps[older.sweep];
  const Sweep& newerSweep = _sweeps[newer.sweep];
  const Outline& olderOutline = *olderSweep.outline;
  const Outline& newerOutline = *newerSweep.outline;
  if (wereTouching) {
    if (newerOutline.Overlaps(olderOutline)) _touching.Mark(pair);
    return;
  }

  if (olderSweep.object == newerSweep.object) return;
  const Vec2 travel = newerSweep.travel - olderSweep.travel;
  const int strides = moved ? 1 + static_cast<int>(Length(travel) / Stride) : 0;
  for (int stride = 1; stride <= strides; ++stride) {
    const float when = static_cast<float>(stride) / static_cast<float>(strides);
    if (!newerOutline.Overlaps(olderOutline, travel * (when - 1))) continue;
    _touching.Mark(pair);
    _began.push_back({.pair = pair, .when = when, .older = older.sweep, .newer = newer.sweep});
    return;
  }
}

}  // namespace cinder
