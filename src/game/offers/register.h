/*
 * Declares the call that adds the offers' types to a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterOffers(TypeRegistry& types);

}  // namespace cinder
