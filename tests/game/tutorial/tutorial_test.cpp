/*
 * Tests the tutorial in three layers: the manager that records completed stages, the overlay that
 * masks the screen and shows a message, and the flow controller that leads from step to step.
 * Build makes a small scene by hand instead of booting the game, and notes completed stages and
 * clicked buttons in two lists that the tests compare. Flows advance when a test raises placed or
 * merged, and they read the grid and belt counts at that moment. A test therefore sets the counts
 * first and raises the signal second.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/core/popups/ui_factory.h"
#include "game/tutorial/tutorial_flow_controller.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/play_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TrainingStage;

/// The tutorial over a screen with two buttons in a row.
class Tutorial : public PlayTest {
 protected:
  // The two buttons are 200 wide and sit side by side around x = 360, so these points are their
  // middles.
  static constexpr Vec2 OnLeft{260, 640};
  static constexpr Vec2 OnRight{460, 640};

  Tutorial() { Build(); }

  // Also serves as a relaunch after Quit, so it sets up everything anew, apart from the lists of
  // what was completed and clicked. The save controller is initialized before the tutorial
  // manager, whose progress is kept in it.
  void Build() {
    options.boot = false;
    Launch();
    Make("services/stand_ins/all");
    Make("publisher/managers/all");
    // Left has its pivot in a corner, so a hole placed around the pivot instead of the rectangle
    // would miss the button.
    root = Make(R"({"SaveController": {}, "extends": "tutorial/overlay/manager", "Canvas": {},
      "UIFactory": {"canvasParents": {"INTERACT": "Layer"}, "_uiPrefabs": {"_objects": {"YourTutorialPopup": "tutorial/overlay/popup"}}},
      "children": [
        {"name": "Row", "HorizontalLayout": {}, "children": [
          {"name": "Left", "size": [200, 100], "pivot": [0, 1], "Button": {}}, {"name": "Right", "size": [200, 100], "Button": {}}]},
        {"name": "Layer", "anchor": "fill"}]})");
    root->Get<SaveController>()->Initialize();
    root->Get<UIFactory>()->Initialize();
    tutorial = root->Get<TutorialManager>();
    tutorial->Initialize();
    tutorial->OnStageCompleted.Subscribe(root, [this](TrainingStage stage) { completed.push_back(stage); });
    for (Button* button : root->GetAllInChildren<Button>()) {
      button->OnClick.Subscribe(root, [this, button] { clicked.push_back(button->GetObject().Name()); });
    }
    player->Wait(1);
  }
  static size_t OpenOverlays() { return UIFactory::Instance->OpenPopups(CanvasParentName::INTERACT).size(); }
  TutorialFlowController FlowOf(std::vector<TutorialStep> steps) {
    // The counts are passed as functions, so a flow sees later changes to onGrid and onBelt.
    return {*tutorial, std::move(steps), {[this] { return onGrid; }, [this] { return onBelt; }}};
  }
  /// Subscribes a step's handler to an event.
  static auto On(Signal<>& event, void (TutorialFlowController::*handler)()) {
    // Tied to the step's life, so a step that has ended no longer hears the event. The event is
    // held by reference and has to outlive the flow, which the fixture's signals do.
    return [&event, handler](TutorialFlowController& flow, Life step) {
      event.Subscribe(step, [&flow, handler] { (flow.*handler)(); });
    };
  }

  Ref<Object> root;
  Ref<TutorialManager> tutorial;
  std::vector<TrainingStage> completed;
  std::vector<std::string> clicked;
  Signal<> placed;
  Signal<> merged;
  int onGrid = 0;
  int onBelt = 3;
};

TEST_F(Tutorial, AStageCompletesOnceUntilItIsResetAndIsRememberedAsItsBit) {
  for (const TrainingStage stage : {ReadyToAttack, ReadyToAttack, FirstRewardGiven, OpenEquipMenu})
    tutorial->CompleteStage(stage);
  tutorial->ResetStage(OpenEquipMenu);
  // Two bits are left, one for each stage still complete. The reset has cleared the third, so
  // completing that stage again is announced a second time.
  EXPECT_EQ(SaveController::Instance->LoadData("TutorialProgress", 0), 1 << 3 | 1 << 22);
  tutorial->CompleteStage(OpenEquipMenu);
  EXPECT_THAT(completed, ElementsAre(ReadyToAttack, FirstRewardGiven, OpenEquipMenu, OpenEquipMenu));

  // The rebuilt manager has to learn its progress from the save.
  player->Quit();
  Build();
  EXPECT_TRUE(tutorial->IsStageComplete(FirstRewardGiven));
  EXPECT_FALSE(tutorial->IsStageComplete(CombineItems));
}

TEST_F(Tutorial, ACompletedStageIsReportedAtOnceAndOnlyOnce) {
  tutorial->CompleteStage(ReadyToAttack);
  tutorial->CompleteStage(ReadyToAttack);
  // Read with no loss of focus or quit beforehand, so the report must already have been written.
  std::vector<Value> events = AnalyticsEvents();
  std::erase_if(events, [](const Value& event) { return event["event"].AsString() != "tutorial_completed"; });
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(events[0]["params"]["step_name"].AsString(), "ReadyToAttack");
  EXPECT_EQ(events[0]["params"]["description"].AsString(), "You’re ready—begin the attack!");
}

TEST_F(Tutorial, EachMaskLetsThroughWhatItShould) {
  struct Case {
    MaskMode mode;
    bool hasTarget;
    std::vector<std::string> reached;
  };
  for (const Case& c : {Case{MaskMode::None, true, {"Left", "Right"}}, Case{MaskMode::Full, true, {}},
                        Case{MaskMode::Transparent, true, {}}, Case{MaskMode::HolePunch, true, {"Left"}},
                        Case{MaskMode::HolePunch, false, {}}}) {
    // Without a target the list still holds one entry, a null. A hole punch then has nowhere to
    // open and blocks both buttons.
    const auto overlay =
        tutorial->ShowStage(RefreshForEquip, {.highlightTargets = {c.hasTarget ? root->Find("Left") : nullptr},
                                              .maskMode = c.mode,
                                              .handMode = HandMode::Point,
                                              .popupPosition = PopupPosition::Center});
    player->Tap(OnLeft);
    player->Tap(OnRight);
    // Takes the clicks and empties the list in one go, so the next mask starts from nothing.
    EXPECT_EQ(std::exchange(clicked, {}), c.reached) << NameOf(c.mode);
    overlay->Close();
  }
}

TEST_F(Tutorial, AHoleFollowsItsTargetAndClosesWhenThatIsGone) {
  Object& left = *root->Find("Left");
  tutorial->ShowStage(RefreshForEquip,
                      {.highlightTargets = {left}, .maskMode = MaskMode::HolePunch, .handMode = HandMode::Point});
  // The buttons change places: Left is now under OnRight and Right under OnLeft. The wait lets the
  // layout and the hole catch up, after which the tap on OnRight alone gets through.
  left.SetAsLastSibling();
  player->Wait(0.1F);
  player->Tap(OnLeft);
  player->Tap(OnRight);
  left.Destroy();
  player->Wait(0.1F);
  // This point lies on Right wherever the row puts it once Left is gone, so a hole left open there
  // would let the click in.
  player->Tap({400, 640});
  EXPECT_THAT(clicked, ElementsAre("Left"));
}

TEST_F(Tutorial, TheMessageTypesOnWhilePausedButTheAutoCloseWaitsForGameTime) {
  bool completeAtClose = false;
  // The callback notes whether the stage already counts as complete when the overlay closes.
  const auto overlay = tutorial->ShowStage(FirstVictory, {.handMode = HandMode::Swipe, .autoCloseAfter = 3},
                                           [&] { completeAtClose = tutorial->IsStageComplete(FirstVictory); });
  const Label& message = *root->Find("Message")->Get<Label>();
  Time::SetScale(0);
  player->Wait(1);
  // One second in, the message is part way through, which shows that it types on at scale 0 rather
  // than appearing whole.
  EXPECT_THAT(message.VisibleCharacters(), testing::AllOf(testing::Gt(0), testing::Lt(message.CharacterCount())));
  player->Wait(4);
  EXPECT_EQ(message.VisibleCharacters(), message.CharacterCount());

  EXPECT_TRUE(root->Find("Hand")->IsActive());
  // A tap far from the buttons is enough to put the hand away.
  player->Tap({10, 10});
  EXPECT_FALSE(root->Find("Hand")->IsActive());

  Time::SetScale(1);
  // The five paused seconds do not count towards the three: the overlay is still there at 2.9
  // seconds of game time and gone at 3.1.
  player->Wait(2.9F);
  EXPECT_TRUE(overlay.IsAlive());
  player->Wait(0.2F);
  EXPECT_FALSE(overlay.IsAlive());
  EXPECT_TRUE(completeAtClose);
}

TEST_F(Tutorial, EveryLessonHasAMessageThatFitsItsBubble) {
  for (const TrainingStage stage : MembersOf<TrainingStage>()) {
    if (stage > ReadyForBattle2) continue;
    const auto overlay = tutorial->ShowStage(stage, {});
    // Looked up under this overlay and not under root, so that it is this stage's message.
    const Object& message = *overlay->GetObject().Find("Message");
    const TextBlock& text = message.Get<Label>()->Block();
    EXPECT_GT(text.CharacterCount(), 0) << NameOf(stage);
    // The text is laid out in the message's own rectangle, and its height is what could spill
    // over.
    EXPECT_LE(text.Bounds(message.LocalRect()).size.y, message.Size().y) << NameOf(stage);
  }
}

TEST_F(Tutorial, AScriptGoesOnAsItsEventsComeAndOneMergeCanEndTwoSteps) {
  auto flow = FlowOf({
      {.Stage = DragToCompartment, .Subscribe = On(placed, &TutorialFlowController::OnPlacedThree)},
      {.Stage = CombineItems, .Subscribe = On(merged, &TutorialFlowController::OnCombineItems)},
      {.Stage = WaitForSixPlaced,
       .SkipPopup = true,
       .Subscribe = On(placed, &TutorialFlowController::OnPlacedFiveAndBeltZero)},
      {.Stage = MasterOrganization, .Display = {.autoCloseAfter = 4}},
      {.Stage = GarageEquipTip},
  });
  flow.StartTutorial();
  // Two on the grid are one too few, and the merge belongs to a step that has not begun, so
  // neither signal completes anything.
  onGrid = 2;
  placed.Raise();
  merged.Raise();
  EXPECT_THAT(completed, IsEmpty());

  onGrid = 3;
  placed.Raise();
  // The second signal finds the flow at the merging step, which does not listen to placed.
  placed.Raise();
  EXPECT_THAT(completed, ElementsAre(DragToCompartment));

  onGrid = 5;
  onBelt = 0;
  // The merge ends its own step. The next one waits for five placed and an empty belt, which is
  // already so, and it completes without another signal. The one overlay open is then that of
  // MasterOrganization.
  merged.Raise();
  EXPECT_THAT(completed, ElementsAre(DragToCompartment, CombineItems, WaitForSixPlaced));
  EXPECT_EQ(OpenOverlays(), 1);

  player->Wait(4.1F);
  EXPECT_EQ(completed.back(), MasterOrganization);
  EXPECT_EQ(OpenOverlays(), 0);
}

TEST_F(Tutorial, ACancelledScriptClosesItsOverlayAndHearsNoMore) {
  auto flow = FlowOf({{.Stage = ExpandInventory, .Subscribe = On(placed, &TutorialFlowController::OnRefreshButton)},
                      {.Stage = UseSilverRefresh}});
  flow.StartTutorial();
  flow.Cancel();
  // Both ways in are tried after the cancel: the signal the step had subscribed to, and a direct
  // call to a handler. Neither may complete a stage or open an overlay.
  placed.Raise();
  flow.OnAttackButton();
  EXPECT_EQ(OpenOverlays(), 0);
  EXPECT_FALSE(tutorial->IsStageComplete(UseSilverRefresh));
}

}  // namespace
}  // namespace cinder
