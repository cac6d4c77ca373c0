#pragma once

#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_settings.h"

class b2Body;
class b2World;

namespace cinder {

/// Mirrors bodies and solid colliders in a Box2D world, steps it, and moves the objects to match.
class Solids {
 public:
  explicit Solids(const PhysicsSettings& settings);
  ~Solids();

  /// The object's mirror is made anew before the next step.
  void NoteChange(Object& object);
  void Step(Seconds deltaTime, std::vector<Contact>& contacts);

 private:
  class Listener;

  struct Mirror {
    Ref<Object> object;
    Body* dynamicBody = nullptr;  // none for what only code moves
    // A dynamic mirror has one body, in its lane; any other has one in every lane.
    std::vector<b2Body*> bodies;
    size_t lane = 0;
    Vec2 position{0};  // the object's, when the two last agreed
  };

  /// Box2D pairs every moved shape with every shape near it, and only then asks whether the two meet: a crowd that
  /// stands close costs as the square of its size. So dynamic mirrors that meet no other dynamic one are shared out
  /// among worlds of their own, a few to each, and every world holds a copy of the static mirrors.
  struct Lane {
    std::unique_ptr<b2World> world;
    int crowd = 0;  // the dynamic mirrors that were shared out to it
  };

  void ApplyChanges();
  void AddMirror(Object& object);
  void WakeDormant();
  /// Whether a dynamic mirror of that layer can meet nothing but static ones.
  bool IsLonely(Layer layer) const;
  size_t LaneForLonely();
  /// Null when the object has no solid shape for Box2D.
  b2Body* MakeBody(b2World& world, Object& object, bool isDynamic) const;
  void AddFixtures(b2Body& body, Collider& collider) const;
  static void DestroyBodies(const Mirror& mirror);
  static void Push(Mirror& mirror);
  static void Pull(Mirror& mirror);
  /// Asks the processor for what the mirror a few places after `mirror` is made of.
  void Ahead(size_t mirror) const;

  const PhysicsSettings& _settings;
  std::unique_ptr<Listener> _listener;
  std::vector<Lane> _lanes;  // the first holds every dynamic mirror that is not lonely
  std::vector<Mirror> _mirrors;
  std::vector<Ref<Object>> _changed;
  // Box2D has no use for a static solid that no dynamic one can touch, and every one that it holds is a cost to a
  // crowd: it sorts each moved shape against all that lie near, whether their layers meet or not.
  std::vector<Ref<Object>> _dormant;
  LayerMask _metByDynamic;   // the layers that a dynamic mirror has ever met
  LayerMask _dynamicLayers;  // the layers that a dynamic mirror has ever had
  bool _mayRelane = false;   // a new one of those may have made some lonely layer meet another
};

}  // namespace cinder
