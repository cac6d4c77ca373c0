/*
 * Makes the physics settings, the body and the box, circle and edge colliders known to a type
 * registry.
 */
#include "engine/physics/register.h"

#include "engine/content/type_registry.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"

namespace cinder {

void RegisterPhysics(TypeRegistry& types) {
  types.Add<PhysicsSettings, Body, BoxCollider, CircleCollider, EdgeCollider>();
}

}  // namespace cinder
