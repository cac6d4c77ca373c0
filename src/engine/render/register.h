/*
 * Declares the one call that adds the rendering types to a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterRender(TypeRegistry& types);

}  // namespace cinder
