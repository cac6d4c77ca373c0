#pragma once

#include <vector>

#include "game/garage/behaviour/active_item_base.h"

namespace cinder {

/// The acting items that are on the grid. While a level is fought it advances each of them every frame.
class ActiveItemSystem : public Component {
 public:
  void OnUpdate(Seconds deltaTime) override;

  const std::vector<Ref<ActiveItemBase>>& GetActiveItems() const { return _activeItems; }
  void AddActiveItem(ActiveItemBase& item);
  void RemoveActiveItem(ActiveItemBase& item);
  /// Without telling them.
  void ClearItems() { _activeItems.clear(); }

  /// On or off, the items are reset.
  void SetUpdateActive(bool isActive);
  void ResetAllActiveItems();
  void RequestCreateBulletPools();

 private:
  std::vector<Ref<ActiveItemBase>> _activeItems;
  std::vector<Ref<ActiveItemBase>> _updating;  // the frame's copy: an item's kill may end in its own replacement
  bool _updateActiveItems = false;
};

}  // namespace cinder
