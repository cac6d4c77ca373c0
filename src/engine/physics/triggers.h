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
  /// What a pair asks about first, kept apart from the rest and in order of left edges, so that a crowd is walked
  /// through in few cache lines.
  struct Reach {
    Vec2 low{0};
    Vec2 high{0};
    uint32_t serial = 0;
    uint32_t sweep = 0;  // its place in `_sweeps`
    bool isTrigger = false;
    bool isLine = false;
    bool changed = false;
  };

  /// The rest of a collider's way through the frame, and what a test reads of it, so that it need not be asked again.
  struct Sweep {
    Vec2 travel{0};
    Collider* collider = nullptr;
    const Outline* outline = nullptr;
    const Object* object = nullptr;
  };

  /// Those of one layer.
  struct LayerReaches {
    std::span<const Reach> reaches;
    Layer layer;
    LayerMask meets;
    bool anyTrigger = false;
  };

  /// Two whose reaches overlap, the older first.
  struct Candidate {
    const Reach* older;
    const Reach* newer;
  };

  /// A contact that began in this frame, with the serials of its pair, the older first. Small, since a crowd's are
  /// sorted: the contact itself is made once they are.
  struct Began {
    uint64_t pair;
    float when;      // how far through the frame, 0 to 1
    uint32_t older;  // in `_sweeps`
    uint32_t newer;
  };

  Reach SweepOf(Collider& collider);
  /// Orders one layer's reaches by their left edges.
  void SortByLeft(std::span<Reach> reaches);
  /// Lists each of `lefts` with those of `rights` that begin within its reach.
  void FindRightwards(std::span<const Reach> lefts, std::span<const Reach> rights);
  void Test(const Candidate& candidate);
  static uint64_t PairOf(const Candidate& candidate);

  const PhysicsSettings& _settings;
  std::vector<Sweep> _sweeps;
  std::vector<Reach> _reaches;
  std::vector<Reach> _sorting;  // scratch for SortByLeft
  std::vector<LayerReaches> _layers;
  std::vector<size_t> _layerEnds;  // in `_reaches`, of each of `_layers`
  std::vector<Candidate> _candidates;
  std::vector<Began> _began;
  PairSet _touching;  // pairs of serials
  uint32_t _lastSerial = 0;
};

}  // namespace cinder
