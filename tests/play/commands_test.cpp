/*
 * Sends lines of text through Commands and checks both the answer, a Value whose "ok" goes with an
 * "error" or the data asked for, and what the line did to the running game. Commands works on the
 * fixture's player, so its lines mix freely with direct calls such as player->Frame(). Frame
 * numbers and the game's clock show how much time a line has let pass.
 */
#include "playtest/commands.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "platform/bitmap.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

using Script = EngineTest;

TEST_F(Script, ABadLineIsRefusedAndRunsNoFrame) {
  Commands commands(*player);
  for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "tap 1", "tap 1 2 3", "time 0", "release 1 2",
                           "use Nothing.here", "shot /no/such/folder/a.png", "key", "key Nokey", "key Escape now"}) {
    const Value answer = commands.Run(line);
    EXPECT_EQ(answer["ok"], Value(false)) << line;
    EXPECT_NE(answer["error"].AsString(), "") << line;
  }
  // Some refused lines begin with a real command, such as "wait -1", so this also shows that a
  // line is checked in full before it runs a frame.
  EXPECT_EQ(Time::FrameNumber(), 0);
}

TEST_F(Script, AKeyReachesTheGameByTheNameItsKeyboardGivesIt) {
  const Scope listener;
  std::vector<std::string> heard;
  Host::OnKey.Subscribe(listener, [&heard](std::string_view key) { heard.emplace_back(key); });
  Commands commands(*player);
  for (const char* line : {"key escape", "key v", "key left shift"}) {
    EXPECT_EQ(commands.Run(line)["ok"], Value(true)) << line;
  }
  // Case does not matter in the command, and the key's name is the whole rest of the line: "left
  // shift" is one key, not two words.
  EXPECT_THAT(heard, testing::ElementsAre("Escape", "V", "Left Shift"));
}

TEST_F(Script, ALookListsTheTextsOfTheWorldThatAreInView) {
  Make(R"({"Camera": {}, "children": [
    {"WorldText": {"text": "near"}},
    {"position": [100, 0], "WorldText": {"text": "far"}},
    {"active": false, "WorldText": {"text": "hidden"}}
  ]})");
  const Value texts = Commands(*player).Run("look")["texts"];
  ASSERT_EQ(texts.AsArray().size(), 1U);
  EXPECT_EQ(texts.AsArray()[0]["text"].AsString(), "near");
}

TEST_F(Script, AWindowWiderThanTheGameAllowsShowsItBetweenBarsAndCountsItsPointsFromTheWindowsEdge) {
  struct Case {
    Vec2i window;
    Vec2i game;
    int bar;
  };
  // The bar is what is left over on each side: (1280 - 960) / 2 = 160. A window taller than the
  // game's usual shape gets none.
  for (const Case& fit :
       {Case{{1280, 1280}, {960, 1280}, 160}, {{960, 1280}, {960, 1280}, 0}, {{720, 1600}, {720, 1600}, 0}}) {
    SCOPED_TRACE(fmt::format("{} x {}", fit.window.x, fit.window.y));
    options.screenSize = fit.window;
    Launch();
    EXPECT_EQ(Vec2i(Screen::Size()), fit.game);

    Object& canvas = Make(R"({"Canvas": {}, "children": [{"name": "Button", "size": 100, "Button": {}}]})");
    int clicks = 0;
    Button& button = *canvas.GetInChildren<Button>();
    button.OnClick.Subscribe(button, [&clicks] { ++clicks; });
    player->Frame();
    Commands commands(*player);
    const Value rect = commands.Run("look")["controls"].AsArray().at(0)["rect"];
    // The button is 100 wide and centred in the game, so in the first case its left edge is at 160
    // + (960 - 100) / 2 = 590 from the window's edge.
    EXPECT_EQ(rect.AsArray().at(0).AsNumber(), fit.bar + (fit.game.x - 100) / 2.);
    EXPECT_EQ(commands.Run(fmt::format("tap {} {}", fit.window.x / 2, fit.window.y / 2))["ok"], Value(true));
    EXPECT_EQ(clicks, 1);

    const std::string file = dataFolder.Path() + "/shot.png";
    ASSERT_EQ(commands.Run("shot " + file)["ok"], Value(true));
    const auto shot = platform::ReadPng(file);
    ASSERT_TRUE(shot.has_value());
    // The picture includes the bars: it has the window's size, not the game's.
    EXPECT_EQ(shot->size, fit.window);
  }
}

TEST_F(Script, TimePassesOnlyAsTheCommandsSay) {
  Commands commands(*player);
  for (const char* line : {"wait 0.5", "tap 1 1", "drag 1 1 90 90", "press 1 1", "move 2 2", "release", "wait 0.2333",
                           "clock -60", "look"}) {
    EXPECT_EQ(commands.Run(line)["ok"], Value(true)) << line;
  }
  EXPECT_EQ(Time::FrameNumber(), 60);
  // The clock goes back 60 seconds and the 60 frames bring it forward one, which leaves it 59
  // behind the start.
  EXPECT_EQ(Time::UtcNow(), options.now - TimeSpan::FromSeconds(59));
}

}  // namespace
}  // namespace cinder
