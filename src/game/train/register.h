/*
 * Declares the single call that adds the train's types to a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterTrain(TypeRegistry& types);

}  // namespace cinder
