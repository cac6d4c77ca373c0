/*
 * Makes the level types known to the type registry: the chapter list, loader, controller and
 * victory flag first, then the ground line and the scenery.
 */
#include "game/levels/register.h"

#include "engine/content/type_registry.h"
#include "game/levels/ground_line.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_loader.h"
#include "game/levels/parallax.h"
#include "game/levels/scenery.h"
#include "game/levels/victory_trigger.h"

namespace cinder {

void RegisterLevels(TypeRegistry& types) {
  types.Add<ChaptersCollection, LevelLoader, LevelController, VictoryTrigger>();
  types.Add<GroundLine, PropScatter, NightLook, ParallaxController>();
}

}  // namespace cinder
