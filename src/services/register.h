/*
 * Declares the call that enters the service components in a type registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterServices(TypeRegistry& types);

}  // namespace cinder
