/*
 * Declares the call that enters the vitals types in a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterVitals(TypeRegistry& types);

}  // namespace cinder
