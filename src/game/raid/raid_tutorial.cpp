/*
 * Leads a new player through the garage in two scripts, one up to the first attack and one about
 * expanding the inventory. Each script is a list of steps that SetupTutorial hands to a single
 * flow. A step may set which buttons work when it starts, and name the signal on which a handler
 * of the flow checks whether it is over. Buttons stay as the last step left them, so the closing
 * step has to open them all again. Two later tips are shown directly, without a flow.
 */
#include "game/raid/raid_tutorial.h"

#include "engine/ui/controls/button.h"
#include "game/garage/drag/item_merging_system.h"
#include "game/garage/inventory_system.h"
#include "game/raid/raid_ui_handler.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/vitals/feedback/outline_creator.h"

namespace cinder {
namespace {

using enum TrainingStage;
using Flow = TutorialFlowController;

constexpr int EquipTipLevel = 5;
const StageDisplay SwipeFromBelt{.handMode = HandMode::Swipe};

TutorialManager& Lessons() { return *TutorialManager::Instance; }
InventorySystem& Inventory() { return *InventorySystem::Instance; }

StageDisplay PointAt(Button& button) {
  return {.highlightTargets = {button.GetObject()},
          .maskMode = MaskMode::HolePunch,
          .handMode = HandMode::Point,
          .handOffset = {90, 150}};
}

// The item may lie on the belt, in the garage or in both, so both are searched; a missing item is
// skipped.
void Outline(ItemType type) {
  for (const DragItem* item : {Inventory().BeltController().GetItem(type), Inventory().ItemTracker().GetItem(type)}) {
    if (auto* outline = item != nullptr ? item->GetObject().Get<OutlineCreator>() : nullptr) outline->CreateOutline();
  }
}

/// Lets `handler` decide whether the step is over, whenever `signal` is raised.
template <class... Args>
auto EndsOn(Signal<Args...>& signal, void (Flow::*handler)()) {
  // The signal is held by reference and must outlive the step. Its arguments are dropped, so this
  // suits only handlers that need none.
  return [&signal, handler](Flow& flow, Life step) {
    signal.Subscribe(step, [&flow, handler](Args... /*unused*/) { (flow.*handler)(); });
  };
}

/// The scripts can be finished only with the belts that were chosen for them.
bool BeltsAreFixed() { return ItemBeltController::ShouldUseTutorial(); }

}  // namespace

// ReadyToAttack marks the whole script as done. No raid is saved before it, so a player who quit
// halfway starts again from the first step. Without the fixed belts the stage is completed at
// once, which also lets raids be saved.
void RaidTutorial::TryShowTutorialReadyToAttack() {
  if (Lessons().IsStageComplete(ReadyToAttack)) return;
  if (!BeltsAreFixed()) return Lessons().CompleteStage(ReadyToAttack);
  for (const TrainingStage stage : {DragToCompartment, RefreshForEquip, CombineItems, ReadyToAttack})
    Lessons().ResetStage(stage);
  ShowTutorialPart1();
}

void RaidTutorial::ShowTutorialPart1() {
  auto& placed = Inventory().DragAndDrop().OnItemPlaced;
  const auto beginMerging = [this] {
    AllowOnly(false, false);
    Outline(ItemType::MachineGun);
  };
  // WaitForSixPlaced shows nothing and sets no buttons, so refresh and attack stay locked from the
  // merging step until ReadyToAttack opens attack.
  SetupTutorial({
      {.Stage = DragToCompartment,
       .Display = SwipeFromBelt,
       .OnStepStart = [this] { AllowOnly(false, false); },
       .Subscribe = EndsOn(placed, &Flow::OnPlacedThree)},
      RefreshStep(RefreshForEquip),
      {.Stage = CombineItems,
       .Display = SwipeFromBelt,
       .OnStepStart = beginMerging,
       .Subscribe = EndsOn(ItemMergingSystem::OnItemMerged, &Flow::OnCombineItems)},
      {.Stage = WaitForSixPlaced, .SkipPopup = true, .Subscribe = EndsOn(placed, &Flow::OnPlacedFiveAndBeltZero)},
      {.Stage = ReadyToAttack,
       .Display = PointAt(_screen.AttackButton()),
       .OnStepStart = [this] { AllowOnly(false, true); },
       .Subscribe = EndsOn(_screen.AttackButton().OnClick, &Flow::OnAttackButton)},
  });
}

// The full script needs an expander still on the belt. If there is none, or the belts are not
// fixed, only the closing step is run, even when UseSilverRefresh is incomplete.
void RaidTutorial::TryShowExpandInventoryTutorial() {
  const bool hasExpander = Inventory().BeltController().GetItem(ItemType::UnlockSlotTwoHorizontal) != nullptr;
  if (!Lessons().IsStageComplete(UseSilverRefresh) && BeltsAreFixed() && hasExpander) {
    for (const TrainingStage stage : {ExpandInventory, UseSilverRefresh, MasterOrganization})
      Lessons().ResetStage(stage);
    ShowTutorialPart4();
  } else if (!Lessons().IsStageComplete(MasterOrganization)) {
    // The game was closed during the last words. Until they are said, raids are not saved.
    SetupTutorial({ClosingStep()});
  }
}

void RaidTutorial::ShowTutorialPart4() {
  auto& placed = Inventory().DragAndDrop().OnItemPlaced;
  const auto beginExpanding = [this] {
    AllowOnly(false, false);
    Outline(ItemType::UnlockSlotTwoHorizontal);
  };
  // EndsOn would drop the placed item, but this handler must know whether it was an expander. It
  // is called for other items too, with false.
  const auto endsOnExpander = [&placed](Flow& flow, Life step) {
    placed.Subscribe(step,
                     [&flow](DragItem& item) { flow.OnPlacedExpand(dynamic_cast<DragExpander*>(&item) != nullptr); });
  };
  SetupTutorial({
      {.Stage = ExpandInventory, .Display = SwipeFromBelt, .OnStepStart = beginExpanding, .Subscribe = endsOnExpander},
      {.Stage = WaitForBeltEmpty, .SkipPopup = true, .Subscribe = EndsOn(placed, &Flow::OnBeltEmpty)},
      RefreshStep(UseSilverRefresh),
      ClosingStep(),
  });
}

// Shared by both scripts; the stage tells them apart. The step's functions keep this object's
// address, so it must stay in place while the flow runs.
TutorialStep RaidTutorial::RefreshStep(TrainingStage stage) const {
  return {.Stage = stage,
          .Display = PointAt(_screen.RefreshButton()),
          .OnStepStart = [this] { AllowOnly(true, false); },
          .Subscribe = EndsOn(_screen.RefreshButton().OnClick, &Flow::OnRefreshButton)};
}

TutorialStep RaidTutorial::ClosingStep() const {
  const auto handOver = [this] {
    // AllowOnly also locks the advert buttons, so they must be opened after it.
    AllowOnly(true, true);
    _screen.SetAdButtonsInteractable(true);
  };
  return {.Stage = MasterOrganization,
          .Display = {.maskMode = MaskMode::Full, .autoCloseAfter = 4},
          .OnStepStart = handOver};
}

void RaidTutorial::AllowOnly(bool refresh, bool attack) const {
  _screen.RefreshButton().SetInteractable(refresh);
  _screen.AttackButton().SetInteractable(attack);
  _screen.SetAdButtonsInteractable(false);
}

void RaidTutorial::SetupTutorial(std::vector<TutorialStep> steps) {
  // The old script is cancelled before it is replaced, so that two never run at once.
  if (_flow) _flow->Cancel();
  // The counts are passed as functions, so the flow reads the grid and belt as they are when it
  // asks, not as they were at the start.
  _flow =
      std::make_unique<Flow>(Lessons(), std::move(steps),
                             GarageCounts{.itemsOnGrid = [] { return Inventory().ItemTracker().GetItemsInInventory(); },
                                          .itemsOnBelt = [] { return Inventory().BeltController().GetItemsCount(); }});
  _flow->StartTutorial();
}

void RaidTutorial::TryShowTutorialFirstVictory() {
  if (!Lessons().IsStageComplete(FirstVictory)) Lessons().ShowStage(FirstVictory, {.autoCloseAfter = 3});
}

void RaidTutorial::TryShowExpandGarageEquipTip(int levelNumber) {
  // At least, not exactly, level 5: a player who reaches level 7 without the tip still gets it.
  if (!Lessons().IsStageComplete(GarageEquipTip) && levelNumber >= EquipTipLevel)
    Lessons().ShowStage(GarageEquipTip, {.autoCloseAfter = 4});
}

}  // namespace cinder
