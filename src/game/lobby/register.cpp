/*
 * Adds the lobby's button component to the type registry it is given.
 */
#include "game/lobby/register.h"

#include "engine/content/type_registry.h"
#include "game/lobby/menu_button_handler.h"

namespace cinder {

void RegisterLobby(TypeRegistry& types) { types.Add<MenuButtonHandler>(); }

}  // namespace cinder
