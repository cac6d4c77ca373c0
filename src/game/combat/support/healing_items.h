#pragma once

#include "engine/time/timer.h"
#include "game/combat/support/support_item.h"

namespace cinder {

/// The medkit. It heals a percentage of the train's maximum health, and with its card more when the train is nearly
/// lost.
class NitroMedItem : public SupportItem {
 public:
  void OnCreate() override;
  void ResetState() override;

 private:
  bool Restore() override;
  /// Its bonus stays what it was when it was placed.
  void FollowHealth(float /*healthBefore*/) override {}
  float FirstAidFactor() const;

  Timer _firstAid;  // pending while first aid lasts
};

/// The reactor. It heals, and charges the shield once there is nothing to heal; with its card both at once.
class ReactoPulseItem : public SupportItem {
 public:
  void OnCreate() override;

 private:
  bool Restore() override;
};

}  // namespace cinder
