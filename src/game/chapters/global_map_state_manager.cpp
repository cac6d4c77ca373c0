/*
 * Holds the map's state and redraws the right edge's decoration on creation and on each switch;
 * the decoration starts hidden, as the state starts at Start.
 */
#include "game/chapters/global_map_state_manager.h"

#include "engine/content/fields.h"

namespace cinder {

void GlobalMapStateManager::Describe(Fields& fields) { fields("rightEdgeGroup", rightEdgeGroup); }

void GlobalMapStateManager::OnCreate() {
  if (ClaimInstance()) ApplyVisual();
}

void GlobalMapStateManager::SwitchTo(MapState state) {
  _state = state;
  ApplyVisual();
}

void GlobalMapStateManager::ApplyVisual() {
  if (rightEdgeGroup) rightEdgeGroup->SetActive(IsInfinite());
}

}  // namespace cinder
