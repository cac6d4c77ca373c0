/*
 * Declares the function that adds the level types to a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterLevels(TypeRegistry& types);

}  // namespace cinder
