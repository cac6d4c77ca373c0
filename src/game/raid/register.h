/*
 * Declares the function that adds the raid's types to a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterRaid(TypeRegistry& types);

}  // namespace cinder
