/*
 * Adds the settings component and the settings popup to the type registry in one call.
 */
#include "game/settings/register.h"

#include "engine/content/type_registry.h"
#include "game/settings/settings.h"
#include "game/settings/settings_popup.h"

namespace cinder {

void RegisterSettings(TypeRegistry& types) { types.Add<Settings, SettingsPopup>(); }

}  // namespace cinder
