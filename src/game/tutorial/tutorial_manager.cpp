/*
 * Keeps the tutorial's progress as one bit per stage, saves it on each change and opens the
 * overlay for a stage. Closing an overlay leads to CompleteStage, which records the stage, tells
 * the listeners and reports it to analytics. Initialize must run first, since it loads the mask
 * that the other calls read and write.
 */
#include "game/tutorial/tutorial_manager.h"

#include "game/core/game_logger.h"
#include "game/core/popups/ui_factory.h"
#include "game/tutorial/tutorial_config.h"
#include "publisher/analytics/analytics_manager.h"

namespace cinder {
namespace {

constexpr std::string_view SaveKey = "TutorialProgress";

// UseSilverRefresh, with value 7, gets 1 << 7 = 128. The remainder keeps the shift below the width
// of the type.
uint32_t BitOf(TrainingStage stage) { return 1U << (static_cast<uint32_t>(stage) % 32); }

struct Description {
  TrainingStage stage;
  std::string_view text;
};

// These texts go out with the analytics event; what the overlay says comes from the config. A
// stage without a row here is reported with the fallback text.
constexpr auto Descriptions = std::to_array<Description>({
    {TrainingStage::DragToCompartment, "Drag an item into the compartment"},
    {TrainingStage::RefreshForEquip, "Refresh the shop for more gear"},
    {TrainingStage::CombineItems, "Combine identical items to upgrade"},
    {TrainingStage::ReadyToAttack, "You’re ready—begin the attack!"},
    {TrainingStage::SelectPerk, "Select this perk"},
    {TrainingStage::FirstVictory, "Congratulations on your first victory"},
    {TrainingStage::ExpandInventory, "Attach new squares to expand inventory"},
    {TrainingStage::UseSilverRefresh, "Use silver coins to refresh the shop"},
    {TrainingStage::MasterOrganization, "Maximize your space and organization"},
    {TrainingStage::GarageEquipTip, "Try out this piece of equipment"},
    {TrainingStage::Chapter2Unlock, "Chapter 2 unlocked!"},
    {TrainingStage::OpenEquipMenu, "Open the equipment menu"},
    {TrainingStage::TapItemToUpgrade, "Tap an item to upgrade it"},
    {TrainingStage::TapUpgradeButton, "Tap the upgrade button"},
    {TrainingStage::PostUpgradeHint, "Meet conditions to unlock stronger gear"},
    {TrainingStage::ReadyForBattle2, "Ready for battle in Chapter 2?"},
    {TrainingStage::WaitForSixPlaced, "Place six items into your tracker"},
    {TrainingStage::WaitForBeltEmpty, "Empty your belt to proceed"},
    {TrainingStage::FirstRewardGiven, "First-time fixed reward granted"},
});

}  // namespace

void TutorialManager::Describe(Fields& fields) { fields.Required("config", config); }

void TutorialManager::Initialize() {
  // An object that does not become the instance neither registers for saving nor loads, so it
  // cannot compete for the same key.
  if (!ClaimInstance()) return;
  SaveController::Instance->RegisterSaveable(this);
  LoadData();
}

bool TutorialManager::IsStageComplete(TrainingStage stage) const { return (_progressMask & BitOf(stage)) != 0; }

void TutorialManager::CompleteStage(TrainingStage stage) {
  // Several paths can complete the same stage, such as a closing overlay and the flow controller.
  // Only the first gets past here, so the signal and the analytics event come once unless the
  // stage is reset.
  if (IsStageComplete(stage)) return;
  // The bit is set and saved before the signal, so a listener that asks IsStageComplete already
  // gets true.
  _progressMask |= BitOf(stage);
  GameLogger::Log("TutorialManager: CompleteStage -> {}", stage);
  SaveData();
  OnStageCompleted.Raise(stage);
  Analytics_Tutorial(stage);
}

void TutorialManager::ResetStage(TrainingStage stage) {
  // Clears this stage's bit and keeps the others. Listeners are not told, and completing the stage
  // again will raise the signal and report it anew.
  _progressMask &= ~BitOf(stage);
  GameLogger::Log("TutorialManager: ResetStage -> {}", stage);
  SaveData();
}

Ref<TutorialPopupController> TutorialManager::ShowStage(TrainingStage stage, const StageDisplay& display,
                                                        std::function<void()> onCloseAction) {
  const TrainingStageEntry entry = config->GetEntry(stage);
  return UIFactory::Instance->CreatePopup<TutorialPopupController>(
      PopupsName::YourTutorialPopup, CanvasParentName::INTERACT, [&](TutorialPopupController& overlay) {
        overlay.SetText(entry.message, entry.sergeantPortrait, entry.portraitName);
        overlay.SetDisplay(display);
        // The stage is captured by value because the overlay closes long after this call has
        // returned. Completion is subscribed ahead of the caller's own action.
        overlay.OnPopupClosed.Subscribe(this, [this, stage] { CompleteStage(stage); });
        if (onCloseAction) overlay.OnPopupClosed.Subscribe(this, std::move(onCloseAction));
      });
}

void TutorialManager::SaveData() { SaveController::Instance->SaveData(SaveKey, static_cast<int>(_progressMask)); }

void TutorialManager::LoadData() {
  // Without a saved value the mask is 0, so no stage counts as complete. The casts to int and back
  // keep the bits as they are.
  _progressMask = static_cast<uint32_t>(SaveController::Instance->LoadData(SaveKey, 0));
}

std::string_view TutorialManager::GetTrainingDescription(TrainingStage stage) {
  const auto* description = std::ranges::find(Descriptions, stage, &Description::stage);
  return description != Descriptions.end() ? description->text : "Unknown tutorial stage";
}

void TutorialManager::Analytics_Tutorial(TrainingStage stage) {
  KestruneAnalytics::AnalyticsManager::CustomEvent(
      "tutorial_completed",
      Value::Map({{"step_name", NameOf(stage)}, {"description", std::string(GetTrainingDescription(stage))}}), true);
}

}  // namespace cinder
