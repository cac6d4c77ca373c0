/*
 * Finds the colliders at a point through the main camera, passes over those without a handler or
 * within `ignored`, and keeps the one of highest `DrawRank`. Without a main camera or physics the
 * hit is empty.
 */
#include "engine/ui/system/world_picker.h"

#include <utility>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace cinder {
namespace {

/// Compares as objects are drawn: by the orders of the groups around them from the outermost in, then by their places
/// in the tree.
using DrawRank = std::pair<std::vector<int>, std::vector<int>>;

// An object of order 2 in a group of 5, itself in one of 1, gets {1, 5, 2}, which beats {1, 4, 9}.
// Sibling places, root first, decide only between equal orders.
DrawRank RankOf(const Object& object) {
  DrawRank rank;
  if (const auto* own = object.GetInChildren<Sorted>()) rank.first.push_back(own->SortingOrder());
  for (const Object* at = &object; at != nullptr; at = at->Parent()) {
    const auto* group = at != &object ? at->Get<SortingGroup>() : nullptr;
    if (group != nullptr) rank.first.insert(rank.first.begin(), group->SortingOrder());
    rank.second.insert(rank.second.begin(), at->SiblingIndex());
  }
  return rank;
}

}  // namespace

Hit PickInWorld(Vec2 screenPoint, const Object* ignored) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr || !Physics::Exists()) return {};

  Hit top;
  DrawRank topRank;
  for (const Collider* collider : Physics::OverlapPoint(camera->ScreenToWorld(screenPoint))) {
    const Hit hit{&collider->GetObject()};
    const auto* handler = dynamic_cast<const Component*>(hit.Handler());
    if (handler == nullptr || (ignored != nullptr && hit.object->IsWithin(*ignored))) continue;
    // Ranked by the handler's object and not the collider's, so colliders beneath one handler tie,
    // and the later one wins.
    DrawRank rank = RankOf(handler->GetObject());
    if (top.object != nullptr && rank < topRank) continue;
    top = hit;
    topRank = std::move(rank);
  }
  return top;
}

}  // namespace cinder
