#pragma once

#include <span>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/physics/pair_set.h"
#include "engine/physics/physics_settings.h"

namespace cinder {

/// Finds what the triggers began to touch. Code moves them, a frame's way at a time, so each is tested all along that
/// way: a bullet misses neither a soldier nor the thin line of the ground at any frame rate.
class Triggers {
 public:
  explicit Triggers(const PhysicsSettings& settings) : _settings(settings) {}

  /// Appends the new contacts, earliest first. `listed` holds the colliders of each layer.
  void FindContacts(std::span<const std::vector<Collider*>> listed, std::vector<Contact>& contacts);

 private:
  /// A collider's way through the frame.
  struct Sweep {
    Rect reach;
    Vec2 high{0};  // the far corner of the reach
    LayerMask meets;
    Layer layer;
    bool isTrigger = false;
    bool isLine = false;
    bool changed = false;
    uint32_t serial = 0;
    Vec2 travel{0};
    Collider* collider = nullptr;
  };

  /// Those of one layer, by their left edges.
  using Sweeps = std::span<const Sweep>;
  struct LayerSweeps {
    Sweeps sweeps;
    bool anyTrigger = false;
  };

  Sweep SweepOf(Collider& collider);
  /// Tests each of `lefts` against those of `rights` that begin within its reach.
  void TestRightwards(Sweeps lefts, Sweeps rights, std::vector<Contact>& contacts);
  void Test(const Sweep& older, const Sweep& newer, std::vector<Contact>& contacts);

  const PhysicsSettings& _settings;
  std::vector<Sweep> _sweeps;
  std::vector<LayerSweeps> _layers;
  PairSet _touching;  // pairs of serials
  PairSet _wereTouching;
  uint32_t _lastSerial = 0;
};

}  // namespace cinder
