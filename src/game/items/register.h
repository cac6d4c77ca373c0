/*
 * Declares the call that adds the item types to a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterItems(TypeRegistry& types);

}  // namespace cinder
