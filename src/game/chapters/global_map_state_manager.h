#pragma once

#include "engine/base/named_enum.h"
#include "engine/scene/single_instance.h"

namespace cinder {

/// The map is `Infinite` from the second cycle on.
NAMED_ENUM(MapState, Start, Infinite);

/// Shows the decoration that the map gains once the player has been all the way round it.
class GlobalMapStateManager : public Component, public SingleInstance<GlobalMapStateManager> {
 public:
  static inline Ref<GlobalMapStateManager>& I = Instance;

  void Describe(Fields& fields) override;
  void OnCreate() override;

  MapState State() const { return _state; }
  bool IsInfinite() const { return _state == MapState::Infinite; }
  void SwitchTo(MapState state);

 private:
  void ApplyVisual();

  Ref<Object> rightEdgeGroup;  // optional
  MapState _state = MapState::Start;
};

}  // namespace cinder
