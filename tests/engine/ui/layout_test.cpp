/*
 * Builds small canvases from JSON, lets a frame pass and compares the resulting rectangles with
 * sums that can be done by hand. Show keeps the canvas that RectOf later searches by name, so it
 * has to come first. Rectangles are measured from the canvas centre with y upwards, which is why
 * many edges are negative. After a change, another frame must run before the layout is read again.
 */
#include "engine/ui/layout.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/system/ui_system.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::Field;

class Layouts : public EngineTest {
 protected:
  // The child's JSON is an argument of the format, so its braces are written singly; those of the
  // format string itself are doubled.
  Object& Show(std::string_view child) {
    canvas = Make(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", child));
    player->Frame();
    return *canvas->Children().front();
  }
  /// x, y, width and height, on the canvas.
  std::array<float, 4> RectOf(std::string_view name) const {
    const Rect rect = canvas->Find(name)->WorldRect();
    return {rect.min.x, rect.min.y, rect.size.x, rect.size.y};
  }

  Ref<Object> canvas;
};

TEST_F(Layouts, TheDesignSizeFitsEveryScreenAndTheSafeAreaAvoidsTheNotch) {
  Show(R"({"name": "Safe", "SafeArea": {}})");
  // The design size is 720 by 1280, and the spare room goes to the longer side. 1080x2400 is
  // scaled by 1.5, giving 720x1600; 480x640 is scaled by 0.5, giving 960x1280.
  for (const auto& [screen, units] :
       {std::pair<Vec2i, Vec2>{{1080, 2400}, {720, 1600}}, {{480, 640}, {960, 1280}}, {{360, 640}, {720, 1280}}}) {
    Screen::Get().Resize(screen);
    player->Frame();
    EXPECT_EQ(canvas->Size(), units);
  }
  Screen::Get().SetInsets({.top = 40, .bottom = 20});
  player->Frame();
  // The last screen, 360x640, has two units to a pixel, so the insets are 80 and 40 units. The
  // bottom edge is -640 + 40 = -600 and the height 1280 - 120 = 1160.
  EXPECT_THAT(RectOf("Safe"), ElementsAre(-360, -600, 720, 1160));
}

TEST_F(Layouts, ARowPlacesItsActiveChildrenWhateverTheirPivotsAndFollowsChanges) {
  Show(
      R"({"name": "Row", "size": [0, 100], "HorizontalLayout": {"spacing": 10, "padding": [20, 0, 40, 0], "align": "Top", "fitWidth": true},
    "children": [{"name": "A", "size": [100, 50], "anchor": "bottom-left"}, {"name": "B", "size": [30, 80]},
                 {"name": "Backdrop", "anchor": "fill", "IgnoreLayout": {}}]})");
  // The fitted width is 20 + 100 + 10 + 30 + 40 = 200, without the ignored backdrop, which fills
  // it. A starts at -100 + 20 = -80 and B at -80 + 100 + 10 = 30.
  EXPECT_THAT(RectOf("Backdrop"), ElementsAre(-100, -50, 200, 100));
  EXPECT_THAT(RectOf("A"), ElementsAre(-80, 0, 100, 50));
  EXPECT_THAT(RectOf("B"), ElementsAre(30, -30, 30, 80));

  canvas->Find("A")->SetActive(false);
  player->Frame();
  // Without A, its width and the spacing go too: 20 + 30 + 40 = 90, so B starts at -45 + 20 = -25.
  EXPECT_THAT(RectOf("B"), ElementsAre(-25, -30, 30, 80));
}

TEST_F(Layouts, NestedLayoutsSettleInOneFrame) {
  Object& column =
      Show(R"({"name": "Column", "size": 300, "VerticalLayout": {"stretch": true, "fitHeight": true}, "children": [
    {"name": "Text", "Label": {"text": "Short", "wrap": true, "fitHeight": true}},
    {"name": "Grid", "GridLayout": {"cellSize": 100, "fitHeight": true, "alignRows": true},
     "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]}]})");
  // Three cells of 100 fit into a width of 300, so four tiles need two rows, 200 high; the rest of
  // the column is the text. D, alone in its row, is centred.
  const float oneLine = column.Size().y - 200;
  EXPECT_GT(oneLine, 20);
  EXPECT_THAT(RectOf("D"), ElementsAre(-50, -column.Size().y / 2, 100, 100));

  column.GetInChildren<Label>()->SetText("A text far too long for a single line of this column");
  player->Frame();
  EXPECT_GT(column.Size().y, 200 + 2 * oneLine);
  EXPECT_EQ(RectOf("D")[1], -column.Size().y / 2);
}

TEST_F(Layouts, ADisabledGridLeavesItsTilesWhereTheyAre) {
  Object& grid =
      Show(R"({"name": "Grid", "size": 220, "GridLayout": {"cellSize": 100, "spacing": 20, "align": "TopLeft"},
    "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
  grid.Get<GridLayout>()->SetEnabled(false);
  canvas->Find("A")->SetActive(false);
  player->Frame();
  // Two tiles and a gap fill the 220, so C opens the second row. A grid still at work would have
  // moved it up into B's place once A was inactive.
  EXPECT_THAT(RectOf("C"), ElementsAre(-110, -110, 100, 100));
}

TEST_F(Layouts, OnlyTextsThatCanBeSeenAreListed) {
  Show(R"({"name": "Window", "size": 200, "Clipper": {}, "children": [
    {"name": "A", "Label": {"text": "<color=#ff0000>Seen</color>"}},
    {"name": "B", "Label": {"text": "Faded"}, "CanvasGroup": {"alpha": 0}},
    {"name": "C", "Label": {"text": "Clipped"}, "position": [0, 300]},
    {"name": "D", "Label": {"text": "Inactive"}, "active": false}]})");
  // B is transparent, C lies at 300 while the window ends at 100, and D is inactive. The colour
  // tag is not part of the listed text.
  EXPECT_THAT(UiSystem::Get().VisibleTexts(), ElementsAre(Field(&UiSystem::VisibleText::text, "Seen")));
}

}  // namespace
}  // namespace cinder
