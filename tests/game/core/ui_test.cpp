/*
 * Drives popups, canvases, game states and the vignette in a bare engine, without starting the
 * whole game. Objects are built from JSON or from content paths, initialized by hand where they
 * need it, and then checked through what is active, what is drawn and how time runs. Popup tests
 * go through the factory, which decides per layer what may open and what is shown, while a probe
 * popup records how often it was activated.
 */
#include "engine/ui/image.h"
#include "game/core/canvases/ui_controller.h"
#include "game/core/popups/message_popup.h"
#include "game/core/popups/ui_factory.h"
#include "game/core/states/game_state_machine.h"
#include "game/core/widgets/vignette_controller.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

using enum CanvasParentName;

/// Counts how often it is shown.
class Probe : public IPopup {
 public:
  using IPopup::PauseGame;
  // Runs again when a covered popup comes back into view, so the count can be higher than one for
  // a single popup.
  void Activate() override { ++activations; }
  bool IsShown() const { return GetObject().IsActive(); }

  int activations = 0;
};

class Popups : public EngineTest {
 protected:
  // The probe type has to be registered before the JSON is read, since the prefabs name it as a
  // component. Win and Lose are written inline, while Message points to the real toast, which its
  // own test opens.
  Popups() {
    Content::Get().Types().Add<Probe>();
    Make(R"({"Canvas": {}, "UIFactory": {"canvasParents": {"DEFAULT": "."}, "_uiPrefabs": {"_objects": {
      "Win": {"Probe": {}}, "Lose": {"Probe": {}}, "Message": "core/widgets/toast"
    }}}})")
        .Get<UIFactory>()
        ->Initialize();
  }

  static UIFactory& Factory() { return *UIFactory::Instance; }
  // Gives null when the factory refuses the popup, as the default layer does for a name that is
  // already open.
  static Probe* Open(PopupsName name, CanvasParentName layer = DEFAULT) {
    return Factory().CreatePopup<Probe>(name, layer);
  }
};

TEST_F(Popups, TheDefaultLayerShowsOnlyItsNewestAndRefusesATwin) {
  Probe* lower = Open(PopupsName::Win);
  Probe* upper = Open(PopupsName::Lose);
  EXPECT_FALSE(lower->IsShown());
  // The twin is refused even though the open one is hidden at this moment.
  EXPECT_EQ(Open(PopupsName::Win), nullptr);

  upper->DestroyPopup();
  // Closing a popup twice must count as once: the lower one is activated by its opening and by its
  // return, which makes 2.
  upper->DestroyPopup();
  EXPECT_TRUE(lower->IsShown());
  EXPECT_EQ(lower->activations, 2);

  upper = Open(PopupsName::Lose);
  // Closing a popup that is covered must not activate the one on top a second time.
  lower->DestroyPopup();
  EXPECT_EQ(upper->activations, 1);
  EXPECT_THAT(Factory().OpenPopups(DEFAULT), testing::ElementsAre(upper));
}

// Here two popups of the same name may be open together. Each holds its own pause, so the scale
// goes back to 1 when the second lets go, not when the first does.
TEST_F(Popups, TheInteractLayerShowsAllAndTheGameRunsOnWhenTheLastLetsItGo) {
  Probe* first = Open(PopupsName::Win, INTERACT);
  Probe* second = Open(PopupsName::Win, INTERACT);
  EXPECT_TRUE(first->IsShown() && second->IsShown());
  first->PauseGame();
  second->PauseGame();
  first->DestroyPopup();
  EXPECT_EQ(Time::Scale(), 0);
  second->DestroyPopup();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Popups, OneThatClosesWhileBeingSetUpOrIsDestroyedLeavesNoTrace) {
  Probe* lower = Open(PopupsName::Win);
  // The popup closes itself inside its own setup callback, before CreatePopup has returned. The
  // one below has to be shown again all the same.
  Factory().CreatePopup(PopupsName::Lose, DEFAULT, [](IPopup& popup) { popup.DestroyPopup(); });
  EXPECT_TRUE(lower->IsShown());

  // Destroys the object directly and goes past DestroyPopup. After a frame the factory must have
  // dropped it, or the name would still be refused as a twin.
  lower->PopupObject().Destroy();
  player->Frame();
  EXPECT_FALSE(Factory().HasActivePopups(DEFAULT));
  EXPECT_NE(Open(PopupsName::Win), nullptr);
}

TEST_F(Popups, ADelayCountsGameTime) {
  Time::SetScale(0);
  Factory().CreatePopupWithDelay(Factory(), PopupsName::Win, 2, DEFAULT);
  // Five seconds at scale 0 add nothing to the delay of 2, so the popup is still missing after 1.9
  // s of game time and there after 2.1.
  player->Wait(5);
  Time::SetScale(1);
  player->Wait(1.9F);
  EXPECT_FALSE(Factory().HasActivePopups(DEFAULT));
  player->Wait(0.2F);
  EXPECT_TRUE(Factory().HasActivePopups(DEFAULT));
}

TEST_F(Popups, AToastGrowsTallThenWideAndClosesByItself) {
  MessagePopup::Open("All aboard");
  // The toast opens on the INTERACT layer. The reference points into the popup, so it is not read
  // once the toast has closed.
  const Object& box = *Factory().OpenPopups(INTERACT).at(0)->PopupObject().Find("Box");
  // At 0.2 s the box is nearly full height but still a thin strip, at 2.4 s it has its full size,
  // and by 2.6 s the popup is gone.
  player->Wait(0.2F);
  EXPECT_FLOAT_EQ(box.LocalScale().x, 0.05F);
  EXPECT_GT(box.LocalScale().y, 0.9F);
  player->Wait(2.2F);
  EXPECT_EQ(box.LocalScale(), Vec2{1});
  EXPECT_TRUE(player->TakeLook().Shows("All aboard"));
  player->Wait(0.2F);
  EXPECT_FALSE(Factory().HasActivePopups(INTERACT));
}

using Screens = EngineTest;

TEST_F(Screens, OneCanvasShowsAtATimeInsideTheSafeArea) {
  Object& root = Make(R"({
    "UIController": {"canvasDataList": {"Battle": {"canvas": "Lobby", "parentTransform": "Safe"}, "Raid": {"canvas": "Raid"}},
                     "bottomPanelCanvas": "Menu", "notchSaveArea": {"safePanels": ["Safe"]}},
    "children": [{"name": "Lobby", "Canvas": {}, "children": [{"name": "Safe", "anchor": "fill"}]},
                 {"name": "Raid", "Canvas": {}}, {"name": "Menu", "Canvas": {}}]
  })");
  UIController& ui = *root.Get<UIController>();
  ui.Initialize();
  const auto shown = [&](const char* name) { return root.Find(name)->IsActive(); };
  ui.SwitchCanvas(CanvasType::Raid);
  EXPECT_TRUE(shown("Raid") && !shown("Lobby") && !shown("Menu"));
  ui.SwitchCanvas(CanvasType::Battle);
  EXPECT_TRUE(!shown("Raid") && shown("Lobby") && shown("Menu"));
  // Raid names no parentTransform, so the canvas itself serves as the parent.
  EXPECT_EQ(ui.GetCanvasParent(CanvasType::Raid), root.Find("Raid"));

  Screen::Get().SetInsets({.top = 80, .bottom = 40});
  player->Frame();
  // The full screen reaches from -640 to 640 in height. The top inset gives 640 - 80 = 560 and the
  // bottom one -640 + 40 = -600, while the width stays whole.
  EXPECT_EQ(ui.GetCanvasParent(CanvasType::Battle)->WorldRect(), Rect::Between({-360, -600}, {360, 560}));
}

TEST_F(Screens, SwitchingLeavesTheCurrentStateFirstEvenForItself) {
  // Writes a sign and its letter on entering and leaving, so that one string shows the order of
  // the calls across both states.
  struct Traced : GameState {
    Traced(std::string& into, char name) : trace(into), letter(name) {}
    void Enter() override { trace += {'+', letter}; }
    void Exit() override { trace += {'-', letter}; }
    std::string& trace;
    char letter;
  };
  std::string trace;
  auto& machine = Object::Create("States").Add<GameStateMachine>();
  machine.AddState(GameStateId::BattleState, std::make_unique<Traced>(trace, 'b'));
  machine.AddState(GameStateId::RaidState, std::make_unique<Traced>(trace, 'r'));
  EXPECT_FALSE(machine.IsInState(GameStateId::BattleState));
  for (const auto id : {GameStateId::RaidState, GameStateId::BattleState, GameStateId::BattleState})
    machine.SwitchState(id);
  // The first switch has no state to leave. The last one goes from battle to battle, and still
  // leaves and enters it.
  EXPECT_EQ(trace, "+r-r+b-b+b");
}

TEST_F(Screens, ANewVignetteFlashReplacesTheOneThatRuns) {
  Object& vignette = Make("core/widgets/vignette");
  const Image& image = *vignette.Get<Image>();
  Signal<int> damaged;
  Signal<int> healed;
  vignette.Get<VignetteController>()->Watch(damaged, healed);
  EXPECT_FALSE(image.IsEnabled());

  damaged.Raise(1);
  player->Wait(0.7F);
  EXPECT_LT(image.GetColor().a, 0.4F);
  healed.Raise(1);
  // Read without a frame in between: the new colour is set within Raise, at full strength, and not
  // blended from the faded flash.
  EXPECT_EQ(image.GetColor(), Color::Green);
  // The time is counted from the second flash: it is still on after 0.6 s and off after 0.7.
  player->Wait(0.6F);
  EXPECT_TRUE(image.IsEnabled());
  player->Wait(0.1F);
  EXPECT_FALSE(image.IsEnabled());
}

}  // namespace
}  // namespace cinder
