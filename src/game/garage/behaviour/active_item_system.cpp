/*
 * Keeps the list of acting items and passes frames, resets and pool requests on to them.
 * `AddActiveItem` and `RemoveActiveItem` change the list before they notify the item, so its
 * callback already sees the new state. Frames are passed on only while `SetUpdateActive` has
 * switched them on.
 */
#include "game/garage/behaviour/active_item_system.h"

#include "engine/scene/object.h"
#include "game/core/game_logger.h"

namespace cinder {

void ActiveItemSystem::OnUpdate(Seconds deltaTime) {
  if (!_updateActiveItems) return;
  _updating = _activeItems;
  for (const Ref<ActiveItemBase>& item : _updating) {
    // An item destroyed by an earlier one in the same frame is still in the copy, so it has to be
    // checked. One added during the frame waits for the next.
    if (item.IsAlive() && item->IsActiveAndEnabled()) item->UpdateItem(deltaTime);
  }
}

void ActiveItemSystem::AddActiveItem(ActiveItemBase& item) {
  // A second add of the same item is ignored, so it gets one `OnAdded` for its stay and one turn a
  // frame.
  if (std::ranges::count(_activeItems, &item, &Ref<ActiveItemBase>::get) > 0) return;
  _activeItems.emplace_back(item);
  item.OnAdded();
  GameLogger::Log("ActiveItemSystem: Добавлен активный предмет {}", item.GetObject().Name());
}

void ActiveItemSystem::RemoveActiveItem(ActiveItemBase& item) {
  if (std::erase(_activeItems, &item) == 0) return;
  item.OnRemoved();
  GameLogger::Log("ActiveItemSystem: Удалён активный предмет {}", item.GetObject().Name());
}

void ActiveItemSystem::SetUpdateActive(bool isActive) {
  _updateActiveItems = isActive;
  ResetAllActiveItems();
}

void ActiveItemSystem::ResetAllActiveItems() {
  // This walks the list itself, not a copy, so a `ResetState` must not add or remove items.
  for (const Ref<ActiveItemBase>& item : _activeItems) item->ResetState();
}

void ActiveItemSystem::RequestCreateBulletPools() {
  for (const Ref<ActiveItemBase>& item : _activeItems) item->RequestCreateBulletPool();
}

}  // namespace cinder
