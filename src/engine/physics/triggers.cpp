#include "engine/physics/triggers.h"

#include <tuple>

namespace cinder {
namespace {

constexpr float LongestTravel = 4;  // units a frame; what goes further was put there, and touched nothing on the way
constexpr float Stride = 0.12F;     // units between tests along the way

}  // namespace

Triggers::Sweep Triggers::SweepOf(Collider& collider) {
  if (collider._serial == 0) collider._serial = ++_lastSerial;
  const Rect now = collider.Bounds();
  const std::optional<Rect> before = std::exchange(collider._lastBounds, now);
  Vec2 travel = before ? now.Centre() - before->Centre() : Vec2{0};
  if (glm::dot(travel, travel) > LongestTravel * LongestTravel) travel = {};
  const Rect reach{now.min - glm::max(travel, Vec2{0}), now.size + glm::abs(travel)};
  return {.reach = reach,
          .high = reach.Max(),
          .meets = _settings.MetBy(collider.GetLayer()),
          .layer = collider.GetLayer(),
          .isTrigger = collider.IsTrigger(),
          .isLine = collider.WorldOutline().GetKind() == Outline::Kind::Line,
          .changed = before != now,
          .serial = collider._serial,
          .travel = travel,
          .collider = &collider};
}

void Triggers::FindContacts(std::span<const std::vector<Collider*>> listed, std::vector<Contact>& contacts) {
  _sweeps.clear();
  for (const std::vector<Collider*>& colliders : listed) {
    if (colliders.empty() || _settings.MetBy(colliders.front()->GetLayer()).IsEmpty()) continue;
    const auto first = static_cast<std::ptrdiff_t>(_sweeps.size());
    for (Collider* collider : colliders) {
      if (collider->IsPresent()) _sweeps.push_back(SweepOf(*collider));
    }
    std::ranges::sort(_sweeps.begin() + first, _sweeps.end(), {}, [](const Sweep& sweep) { return sweep.reach.min.x; });
  }
  _layers.clear();
  for (auto first = _sweeps.begin(); first != _sweeps.end();) {
    const auto end =
        std::find_if(first, _sweeps.end(), [&](const Sweep& sweep) { return sweep.layer != first->layer; });
    const bool anyTrigger = std::any_of(first, end, [](const Sweep& sweep) { return sweep.isTrigger; });
    _layers.push_back({{std::exchange(first, end), end}, anyTrigger});
  }

  std::swap(_wereTouching, _touching);
  _touching.Clear();
  const auto firstNew = static_cast<std::ptrdiff_t>(contacts.size());
  // Layer against layer, so that a crowd costs nothing for standing close to its own kind.
  for (const LayerSweeps& lefts : _layers) {
    for (const LayerSweeps& rights : _layers) {
      const bool meet = lefts.sweeps.front().meets.Contains(rights.sweeps.front().layer);
      // Solids that touch each other are Box2D's business.
      if (meet && (lefts.anyTrigger || rights.anyTrigger)) TestRightwards(lefts.sweeps, rights.sweeps, contacts);
    }
  }
  std::ranges::sort(contacts.begin() + firstNew, contacts.end(), {}, [](const Contact& contact) {
    return std::tuple(contact.when, contact.a->_serial, contact.b->_serial);
  });
}

void Triggers::TestRightwards(Sweeps lefts, Sweeps rights, std::vector<Contact>& contacts) {
  auto next = rights.begin();
  for (const Sweep& left : lefts) {
    while (next != rights.end() && next->reach.min.x < left.reach.min.x) ++next;
    // These begin within its reach along x, so only y is left to ask about.
    for (auto right = next; right != rights.end() && right->reach.min.x <= left.high.x; ++right) {
      if (right->reach.min.y > left.high.y || left.reach.min.y > right->high.y) continue;
      if (!(left.isTrigger || right->isTrigger)) continue;
      const bool leftIsOlder = left.serial < right->serial;
      // Two that begin level come up twice, once each way round.
      if (!leftIsOlder && right->reach.min.x == left.reach.min.x) continue;
      Test(leftIsOlder ? left : *right, leftIsOlder ? *right : left, contacts);
    }
  }
}

void Triggers::Test(const Sweep& older, const Sweep& newer, std::vector<Contact>& contacts) {
  const uint64_t pair = uint64_t{older.serial} << 32 | newer.serial;
  const bool moved = older.changed || newer.changed;
  const bool wereTouching = _wereTouching.Contains(pair);
  // Two compact shapes part when their bounds do, which spares a flame in a crowd most of its tests.
  if (wereTouching && (!moved || !(older.isLine || newer.isLine))) return _touching.Insert(pair);

  const Outline& olderOutline = older.collider->WorldOutline();
  const Outline& newerOutline = newer.collider->WorldOutline();
  if (wereTouching) {
    if (newerOutline.Overlaps(olderOutline)) _touching.Insert(pair);
    return;
  }

  if (&older.collider->GetObject() == &newer.collider->GetObject()) return;
  const Vec2 travel = newer.travel - older.travel;
  const int strides = moved ? 1 + static_cast<int>(Length(travel) / Stride) : 0;
  for (int stride = 1; stride <= strides; ++stride) {
    const float when = static_cast<float>(stride) / static_cast<float>(strides);
    if (!newerOutline.Overlaps(olderOutline, travel * (when - 1))) continue;
    _touching.Insert(pair);
    contacts.emplace_back(*older.collider, *newer.collider, when);
    return;
  }
}

}  // namespace cinder
