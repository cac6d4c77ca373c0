/*
 * Declares the one call that adds the settings types to a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterSettings(TypeRegistry& types);

}  // namespace cinder
