#pragma once

#include "game/core/popups/popup.h"

namespace cinder {

/// Asks at start-up whether to go on with the saved raid or to drop it.
class RaidStateLoaderPopup : public IPopup {
 public:
  void Describe(Fields& fields) override;
  void Initialize();

 private:
  Ref<Button> continueButton;
  Ref<Button> cancelButton;
};

}  // namespace cinder
