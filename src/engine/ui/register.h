/*
 * Declares the one call that enters the UI components in a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterUi(TypeRegistry& types);

}  // namespace cinder
