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

void Physics::Add(Collider& collider) {
  _colliders.push_back(&collider);
  _layers.push_back(collider.GetLayer());
}

void Physics::Remove(const Collider& collider) {
  const auto found = std::ranges::find(_colliders, &collider);
  _layers.erase(_layers.begin() + (found - _colliders.begin()));
  _colliders.erase(found);
}

void Physics::NoteLayer(const Collider& collider) {
  _layers[static_cast<size_t>(std::ranges::find(_colliders, &collider) - _colliders.begin())] = collider.GetLayer();
}

void Physics::NoteSolidChange(Object& object) { _solids->NoteChange(object); }

void Physics::Step(Seconds deltaTime) {
  _contacts.clear();
  _solids->Step(deltaTime, _contacts);
  if (deltaTime <= 0) return;
  _triggers->FindContacts(_colliders, _contacts);
  for (const Contact& contact : _contacts) {
    if (!contact.StillHolds()) continue;
    Notify(*contact.a, *contact.b);
    Notify(*contact.b, *contact.a);
  }
}

std::optional<RayHit> Physics::RayCast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
  direction = Normalized(direction);
  std::optional<RayHit> first;
  const Physics& physics = Get();
  for (size_t i = 0; i < physics._colliders.size(); ++i) {
    Collider* collider = physics._colliders[i];
    if (!layers.Contains(physics._layers[i]) || !collider->IsPresent()) continue;
    if (const auto crossing = collider->WorldOutline().RayCast(origin, direction, first ? first->distance : length)) {
      first = {collider, origin + direction * crossing->distance, crossing->normal, crossing->distance};
    }
  }
  return first;
}

std::optional<RayHit> Physics::LineCast(Vec2 from, Vec2 to, LayerMask layers) {
  return RayCast(from, to - from, Distance(from, to), layers);
}

std::span<Collider*> Physics::Overlap(const Outline& area, LayerMask layers, std::span<Collider*> buffer) {
  size_t count = 0;
  const Physics& physics = Get();
  for (size_t i = 0; i < physics._colliders.size() && count < buffer.size(); ++i) {
    Collider* collider = physics._colliders[i];
    if (layers.Contains(physics._layers[i]) && collider->IsPresent() && collider->WorldOutline().Overlaps(area)) {
      buffer[count++] = collider;
    }
  }
  return buffer.first(count);
}

std::span<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers, std::span<Collider*> buffer) {
  return Overlap(CircleAt(centre, radius), layers, buffer);
}

std::span<Collider*> Physics::OverlapBox(Vec2 centre, Vec2 size, Degrees angle, LayerMask layers,
                                         std::span<Collider*> buffer) {
  Outline box;
  box.SetBox({DirectionOf(angle), DirectionOf(angle + 90), centre}, size);
  return Overlap(box, layers, buffer);
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
  std::vector<Collider*> found(Get()._colliders.size());
  found.resize(OverlapCircle(centre, radius, layers, found).size());
  return found;
}

std::vector<Collider*> Physics::OverlapPoint(Vec2 point) { return OverlapCircle(point, 0, LayerMask::All()); }

}  // namespace cinder
