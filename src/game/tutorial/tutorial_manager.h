#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/single_instance.h"
#include "game/core/save/save_controller.h"
#include "game/tutorial/stage_display.h"
#include "game/tutorial/training_stage.h"
#include "game/tutorial/tutorial_popup_controller.h"

namespace cinder {

class TutorialConfig;

/// Remembers which lessons the player has had, and opens the overlay for one.
class TutorialManager : public Component, public ISaveable, public SingleInstance<TutorialManager> {
 public:
  /// A stage that was not complete now is, and the mask has been saved.
  Signal<TrainingStage> OnStageCompleted;

  void Describe(Fields& fields) override;
  void Initialize();

  bool IsStageComplete(TrainingStage stage) const;
  void CompleteStage(TrainingStage stage);
  /// So that an interrupted lesson is given again.
  void ResetStage(TrainingStage stage);

  /// When the overlay closes, the stage is completed and then `onCloseAction` runs:
  ///
  ///     auto overlay = tutorial.ShowStage(TrainingStage::OpenEquipMenu,
  ///                                       {.highlightTargets = {tab}, .maskMode = MaskMode::HolePunch});
  ///     button->OnClick.Subscribe(overlay, [overlay] { overlay->CloseExternally(); });
  Ref<TutorialPopupController> ShowStage(TrainingStage stage, const StageDisplay& display,
                                         std::function<void()> onCloseAction = {});

  void SaveData() override;
  void LoadData() override;

  /// What analytics calls the stage.
  static std::string_view GetTrainingDescription(TrainingStage stage);

 private:
  static void Analytics_Tutorial(TrainingStage stage);

  const TutorialConfig* config = nullptr;

  uint32_t _progressMask = 0;
};

}  // namespace cinder
