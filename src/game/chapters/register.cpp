/*
 * Enters the components and configs of the chapter screens and the map in the type registry, in a
 * single call. A new type of this kind needs its own place in one of the lists.
 */
#include "game/chapters/register.h"

#include "engine/content/type_registry.h"
#include "game/chapters/chapter_manager.h"
#include "game/chapters/chapter_preview.h"
#include "game/chapters/chests/chest_manager.h"
#include "game/chapters/chests/chest_ui.h"
#include "game/chapters/cloud_curtain.h"
#include "game/chapters/global_map_state_manager.h"
#include "game/chapters/map_controller.h"
#include "game/chapters/map_train.h"

namespace cinder {

void RegisterChapters(TypeRegistry& types) {
  types.Add<ChapterManager, ChapterPreviewUI, ChapterPreviewConfig>();
  types.Add<ChapterChestsConfig, ChestManager, ChestUI>();
  types.Add<MapController, GlobalMapStateManager, CloudCurtain, MapTrain>();
}

}  // namespace cinder
