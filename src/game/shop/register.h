/*
 * Declares the single call that adds the shop's types to a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterShop(TypeRegistry& types);

}  // namespace cinder
