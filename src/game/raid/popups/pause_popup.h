#pragma once

#include "game/settings/volume_popup.h"

namespace cinder {

/// Holds the raid still, with the volumes and a way out.
class PausePopup : public VolumePopup {
 public:
  void Describe(Fields& fields) override;
  void Show(Settings& settings) override;
  void Activate() override;

 private:
  void Exit();

  Ref<Button> resumeButton;
  Ref<Button> exitButton;
};

}  // namespace cinder
