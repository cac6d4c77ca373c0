#include "game/raid/popups/pause_popup.h"

#include "engine/ui/controls/button.h"
#include "game/core/sound/sounds.h"
#include "game/raid/raid_manager.h"

namespace cinder {

void PausePopup::Describe(Fields& fields) {
  VolumePopup::Describe(fields);
  fields.Required("resumeButton", resumeButton);
  fields.Required("exitButton", exitButton);
}

void PausePopup::Show(Settings& settings) {
  VolumePopup::Show(settings);
  CloseOn(*resumeButton);
  // Only the first chapter must be played out, whatever a damaged save says of the lessons.
  exitButton->SetInteractable(TutorialManager::Instance->IsStageComplete(TrainingStage::Chapter2Unlock) ||
                              RaidContext::Get().chapterNumber > 1);
  exitButton->OnClick.Subscribe(this, &PausePopup::Exit);
}

void PausePopup::Activate() {
  VolumePopup::Activate();
  PauseGame();
}

void PausePopup::Exit() {
  DestroyPopup();
  RaidManager::Instance->AbortRaid();
  UiSound::Click();
}

}  // namespace cinder
