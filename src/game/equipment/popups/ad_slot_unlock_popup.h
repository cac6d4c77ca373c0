#pragma once

#include "game/core/popups/popup.h"

namespace cinder {

class EquipmentProgressionSystem;
class Label;

/// Opens an advert slot for one raid for an advert, or leads to the offer that opens it for good.
class AdSlotUnlockPopup : public IPopup {
 public:
  void Describe(Fields& fields) override;
  void Initialize(EquipmentProgressionSystem& progression, int adIndex);

 private:
  void OnWatchAdClick();
  void OnOfferClick();

  Ref<Label> _title;
  Ref<Button> _watchAdButton;
  Ref<Button> _offerButton;
  Ref<Button> _closeButton;

  EquipmentProgressionSystem* _progression = nullptr;
  int _adIndex = 0;
};

}  // namespace cinder
