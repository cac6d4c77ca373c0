/*
 * Declares the function that adds the reward types to a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterRewards(TypeRegistry& types);

}  // namespace cinder
