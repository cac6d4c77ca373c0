/*
 * Declares the call that adds the core types to a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterCore(TypeRegistry& types);

}  // namespace cinder
