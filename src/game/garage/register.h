/*
 * Declares the call that adds the garage's types to a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterGarage(TypeRegistry& types);

}  // namespace cinder
