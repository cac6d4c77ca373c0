/*
 * Declares the call that adds the physics types to a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterPhysics(TypeRegistry& types);

}  // namespace cinder
