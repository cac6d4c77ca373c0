#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/current.h"
#include "engine/physics/collider.h"

namespace cinder {

class PhysicsSettings;
class Solids;
class Triggers;
struct Contact;

struct RayHit {
  Collider* collider = nullptr;
  Vec2 point{0};
  Vec2 normal{0};
  float distance = 0;
};

/// Moves the bodies, reports contacts and answers queries. Queries test the true shapes of solids and triggers alike,
/// where their objects are at that moment, and list them in the order in which they were enabled.
class Physics : public Current<Physics> {
 public:
  explicit Physics(const PhysicsSettings& settings);
  ~Physics();

  static Vec2 Gravity();

  static std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float length, LayerMask layers);
  static std::optional<RayHit> LineCast(Vec2 from, Vec2 to, LayerMask layers);
  /// These fill `buffer` as far as it goes, and answer with the part that they filled.
  static std::span<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers, std::span<Collider*> buffer);
  static std::span<Collider*> OverlapBox(Vec2 centre, Vec2 size, Degrees angle, LayerMask layers,
                                         std::span<Collider*> buffer);
  /// These find all there are.
  static std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers);
  static std::vector<Collider*> OverlapPoint(Vec2 point);

  /// Follows `deltaTime` of game time, and then delivers the contacts that began in it.
  void Step(Seconds deltaTime);

 private:
  friend class Body;
  friend class Collider;

  /// Those of one layer, in the order in which they were enabled.
  using Listed = std::vector<Collider*>;

  void Add(Collider& collider);
  void Remove(const Collider& collider);
  void NoteLayer(Collider& collider);
  void NoteSolidChange(Object& object);
  static std::span<Collider*> Overlap(const Outline& area, LayerMask layers, std::span<Collider*> buffer);
  /// Calls `visit` for those on `layers` in the order in which they were enabled, until it answers false.
  template <class Visit>
  void ForEachOn(LayerMask layers, Visit&& visit) const;

  const PhysicsSettings& _settings;
  std::array<Listed, Layer::Limit> _listed;  // so that a query passes over the other layers without touching them
  uint64_t _lastEnabling = 0;
  std::unique_ptr<Solids> _solids;
  std::unique_ptr<Triggers> _triggers;
  std::vector<Contact> _contacts;
};

}  // namespace cinder
