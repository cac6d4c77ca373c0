/*
 * Declares the single call that adds the animation types to a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterAnimation(TypeRegistry& types);

}  // namespace cinder
