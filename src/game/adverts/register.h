/*
 * Declares the call that adds the adverts' component to a type registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterAdverts(TypeRegistry& types);

}  // namespace cinder
