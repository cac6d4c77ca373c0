/*
 * Maps the state of a grid item, resting or dragged, to its draw order, for single sprites and for
 * groups.
 */
#include "game/core/layers.h"

#include "engine/render/drawables/sprite_renderer.h"
#include "game/core/game_logger.h"

namespace cinder {
namespace {

// A template because both targets offer `SetSortingOrder`. A null target is logged and skipped,
// and an unlisted type leaves the order unchanged.
template <class Target>
void SetOrder(Target* target, SortingLayerType type, std::string_view complaint) {
  if (target == nullptr) {
    GameLogger::LogError(complaint);
  } else if (type == SortingLayerType::DraggedItem) {
    target->SetSortingOrder(SortingLayers::DraggedItemLayer);
  } else if (type == SortingLayerType::DefaultInventory) {
    target->SetSortingOrder(SortingLayers::DefaultInventoryLayer);
  }
}

}  // namespace

void SortingLayers::SetSortingLayer(SpriteRenderer* renderer, SortingLayerType type) {
  SetOrder(renderer, type, "SpriteRenderer не задан.");
}

void SortingLayers::SetSortingLayer(SortingGroup* group, SortingLayerType type) {
  SetOrder(group, type, "SortingGroup не задан.");
}

}  // namespace cinder
