/*
 * Declares the call that adds the enemy types to a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterEnemies(TypeRegistry& types);

}  // namespace cinder
