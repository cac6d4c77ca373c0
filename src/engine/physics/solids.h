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
    b2Body* body = nullptr;
    Vec2 position{0};  // the object's, when the two last agreed
  };

  void ApplyChanges();
  void AddMirror(Object& object);
  void WakeDormant();
  void AddFixtures(b2Body& body, Collider& collider) const;
  static void Push(Mirror& mirror);
  static void Pull(Mirror& mirror);

  const PhysicsSettings& _settings;
  std::unique_ptr<Listener> _listener;
  std::unique_ptr<b2World> _world;
  std::vector<Mirror> _mirrors;
  std::vector<Ref<Object>> _changed;
  // Box2D has no use for a static solid that no dynamic one can touch, and every one that it holds is a cost to a
  // crowd: it sorts each moved shape against all that lie near, whether their layers meet or not.
  std::vector<Ref<Object>> _dormant;
  LayerMask _metByDynamic;  // the layers that a dynamic mirror has ever met
};

}  // namespace cinder
