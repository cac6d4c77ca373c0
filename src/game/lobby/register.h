/*
 * Declares the function that enters the lobby's component type into a registry.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterLobby(TypeRegistry& types);

}  // namespace cinder
