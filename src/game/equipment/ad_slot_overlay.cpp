/*
 * Covers a locked advert slot, opens the unlock popup on a tap and hides itself once the
 * progression reports that slot open. The popup never calls the overlay: the two meet only through
 * the progression, which must outlive both.
 */
#include "game/equipment/ad_slot_overlay.h"

#include "engine/ui/controls/button.h"
#include "game/core/popups/ui_factory.h"
#include "game/core/sound/sounds.h"
#include "game/equipment/popups/ad_slot_unlock_popup.h"
#include "game/items/progression/equipment_progression_system.h"

namespace cinder {

void AdSlotOverlay::Describe(Fields& fields) { fields.Required("_overlayButton", _overlayButton); }

void AdSlotOverlay::Initialize(EquipmentProgressionSystem& progression, int adIndex) {
  _progression = &progression;
  _adIndex = adIndex;
  _overlayButton->OnClick.Subscribe(this, &AdSlotOverlay::OnOverlayClick);
  progression.OnAdSlotUnlocked.Subscribe(this, &AdSlotOverlay::HandleSlotUnlocked);
}

void AdSlotOverlay::OnOverlayClick() {
  UIFactory::Instance->CreatePopup<AdSlotUnlockPopup>(
      PopupsName::AdSlotUnlock, CanvasParentName::INTERACT,
      [this](AdSlotUnlockPopup& popup) { popup.Initialize(*_progression, _adIndex); });
  UiSound::Click();
}

void AdSlotOverlay::HandleSlotUnlocked(int adIndex, bool /*permanent*/) {
  // The signal carries the index of whichever slot was opened, so the other lids stay. Temporary
  // and permanent unlocks count alike here.
  if (adIndex == _adIndex) GetObject().SetActive(false);
}

}  // namespace cinder
