#pragma once

#include "engine/scene/component.h"

namespace cinder {

class Button;
class EquipmentProgressionSystem;

/// The lid on an advert slot that is still locked. A tap on it offers the ways to open the slot.
class AdSlotOverlay : public Component {
 public:
  void Describe(Fields& fields) override;
  void Initialize(EquipmentProgressionSystem& progression, int adIndex);

 private:
  void OnOverlayClick();
  void HandleSlotUnlocked(int adIndex, bool permanent);

  Ref<Button> _overlayButton;

  EquipmentProgressionSystem* _progression = nullptr;
  int _adIndex = 0;
};

}  // namespace cinder
