/*
 * Keeps the listed colliders sorted by layer and enabling number, runs the frame's physics and
 * answers ray and overlap queries. Add, Remove and NoteLayer uphold that order, and ForEachOn,
 * through which the queries walk the lists, relies on it. Step lets the solids and then the
 * triggers fill one contact list, and calls the hooks only after both are done.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_settings.h"
#include "engine/physics/solids.h"
#include "engine/physics/triggers.h"

namespace cinder {
namespace {

void Notify(const Collider& touched, Collider& other) {
  const auto& components = touched.GetObject().Components();
  for (size_t i = 0; i < components.size(); ++i) {  // a hook may add one
    if (components[i]->IsActiveAndEnabled()) components[i]->OnContact(other);
  }
}

Outline CircleAt(Vec2 centre, float radius) {
  Outline circle;
  circle.SetCircle(centre, radius);
  return circle;
}

}  // namespace

Physics::Physics(const PhysicsSettings& settings)
    : _settings(settings),
      _solids(std::make_unique<Solids>(settings)),
      _triggers(std::make_unique<Triggers>(settings)) {}

Physics::~Physics() = default;

Vec2 Physics::Gravity() { return Get()._settings.Gravity(); }

// The number only grows, so appending keeps the list sorted.
void Physics::Add(Collider& collider) {
  collider._enabling = ++_lastEnabling;
  _listed[static_cast<size_t>(collider.GetLayer().Index())].push_back(&collider);
}

// Searches by number in the list of the collider's present layer, so a change of layer must have
// gone through NoteLayer first.
void Physics::Remove(const Collider& collider) {
  Listed& listed = _listed[static_cast<size_t>(collider.GetLayer().Index())];
  listed.erase(std::ranges::lower_bound(listed, collider._enabling, {}, &Collider::_enabling));
}

// The former layer isn't known here, so each list is searched by pointer. The number stays:
// between 3 and 9, a collider numbered 5 takes its old rank.
void Physics::NoteLayer(Collider& collider) {
  for (Listed& listed : _listed) {
    if (const auto found = std::ranges::find(listed, &collider); found != listed.end()) listed.erase(found);
  }
  Listed& listed = _listed[static_cast<size_t>(collider.GetLayer().Index())];
  listed.insert(std::ranges::lower_bound(listed, collider._enabling, {}, &Collider::_enabling), &collider);
}

// Merges the sorted lists by taking the lowest number among their heads: 1, 4 and 2, 3 are visited
// as 1, 2, 3, 4. The heads point into the lists, so `visit` must not add, remove or move a
// collider.
template <class Visit>
void Physics::ForEachOn(LayerMask layers, Visit&& visit) const {
  std::array<std::span<Collider* const>, Layer::Limit> heads;
  size_t count = 0;
  for (size_t layer = 0; layer < _listed.size(); ++layer) {
    if ((layers.Bits() >> layer & 1U) != 0 && !_listed[layer].empty()) heads[count++] = _listed[layer];
  }
  while (true) {
    std::span<Collider* const>* earliest = nullptr;
    for (size_t i = 0; i < count; ++i) {
      if (!heads[i].empty() && (earliest == nullptr || heads[i].front()->_enabling < earliest->front()->_enabling))
        earliest = &heads[i];
    }
    if (earliest == nullptr) return;
    Collider& collider = *earliest->front();
    *earliest = earliest->subspan(1);
    if (!visit(collider)) return;
  }
}

void Physics::NoteSolidChange(Object& object) { _solids->NoteChange(object); }

void Physics::Step(Seconds deltaTime) {
  _contacts.clear();
  _solids->Step(deltaTime, _contacts);
  // With no time passing, noted changes are still applied above, but no contact is sought or told.
  if (deltaTime <= 0) return;
  _triggers->FindContacts(_listed, _contacts);
  for (const Contact& contact : _contacts) {
    if (!contact.StillHolds()) continue;
    Notify(*contact.a, *contact.b);
    Notify(*contact.b, *contact.a);
  }
}

std::optional<RayHit> Physics::RayCast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
  direction = Normalized(direction);
  std::optional<RayHit> first;
  Get().ForEachOn(layers, [&](Collider& collider) {
    if (!collider.IsPresent()) return true;
    // Each hit shortens the ray for those after it. At equal distances the later enabled wins, as
    // a crossing at exactly `length` counts.
    if (const auto crossing = collider.WorldOutline().RayCast(origin, direction, first ? first->distance : length)) {
      first = {&collider, origin + direction * crossing->distance, crossing->normal, crossing->distance};
    }
    return true;
  });
  return first;
}

std::optional<RayHit> Physics::LineCast(Vec2 from, Vec2 to, LayerMask layers) {
  return RayCast(from, to - from, Distance(from, to), layers);
}

std::span<Collider*> Physics::Overlap(const Outline& area, LayerMask layers, std::span<Collider*> buffer) {
  size_t count = 0;
  // The visitor writes before it compares the count, so it needs room for at least one.
  if (buffer.empty()) return buffer;
  Get().ForEachOn(layers, [&](Collider& collider) {
    if (collider.IsPresent() && collider.WorldOutline().Overlaps(area)) buffer[count++] = &collider;
    return count < buffer.size();
  });
  return buffer.first(count);
}

std::span<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers, std::span<Collider*> buffer) {
  return Overlap(CircleAt(centre, radius), layers, buffer);
}

std::span<Collider*> Physics::OverlapBox(Vec2 centre, Vec2 size, Degrees angle, LayerMask layers,
                                         std::span<Collider*> buffer) {
  Outline box;
  // The box's own axes, a quarter turn apart, and its centre as the origin.
  box.SetBox({DirectionOf(angle), DirectionOf(angle + 90), centre}, size);
  return Overlap(box, layers, buffer);
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
  const Outline circle = CircleAt(centre, radius);
  std::vector<Collider*> found;
  Get().ForEachOn(layers, [&](Collider& collider) {
    if (collider.IsPresent() && collider.WorldOutline().Overlaps(circle)) found.push_back(&collider);
    return true;
  });
  return found;
}

// Radius 0 still finds a border that the point lies on, since outlines count a gap below 0.0001 as
// touching.
std::vector<Collider*> Physics::OverlapPoint(Vec2 point) { return OverlapCircle(point, 0, LayerMask::All()); }

}  // namespace cinder
