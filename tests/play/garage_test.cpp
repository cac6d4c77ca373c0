// The garage, by touch: what dragging does to the grid and the belt.

#include "support/garage_test.h"

#include "engine/physics/collider.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/garage/grid/inventory_visual_manager.h"
#include "game/items/raid_context.h"
#include "game/raid/raid_ui_handler.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_popup_controller.h"

namespace cinder {
namespace {

using enum ItemType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Adds ways to read how the garage looks, to GarageTest's ways of touching it. Cells are given as
// row and column. A new garage has a block of three by three open: rows 0 to 2, columns 1 to 3.
class Garage : public GarageTest {
 protected:
  static const CellVisualData& Looks() { return Content::Load<CellVisualData>("garage/inventory/cell_looks"); }
  static Color TintOf(Cell cell) {
    return Inventory().GridSystem().CellAt(cell)->GetObject().Get<SpriteRenderer>()->GetColor();
  }
  static int FrameSegments() { return Scene::Get().FindFirst<InventoryFrame>()->SegmentCount(); }
  static const EdgeCollider& OutlineCollider() {
    return Scene::Get().FindFirst<ConcaveEdgeColliderGenerator>()->GetCollider();
  }
  /// Long enough for the next highlight to be due.
  void HoldOver(Vec2 point) {
    // A highlight is refreshed by a move once some time has passed since the last one. The first
    // move goes one pixel aside so that the second, after the wait, is a real change of position.
    player->Move(point + Vec2{1, 0});
    player->Wait(0.1F);
    player->Move(point);
  }
};

TEST_F(Garage, AnItemGoesFromTheBeltToTheGridAcrossItAndBack) {
  StartInGarage({.belt = {Toolbox, Cannon}});
  Drag(BeltItem(0), Cell{0, 1});
  EXPECT_THAT(GridItems(), ElementsAre(ItemAt(Toolbox, 1, {0, 1})));
  EXPECT_THAT(BeltItems(), ElementsAre(Cannon));
  // 325 is the train's maximum without items. The Toolbox raises it while it lies on the grid, and
  // the check at the end shows that the bonus goes when the item does.
  EXPECT_GT(See().train->maxHealth, 325);

  Drag(Cell{0, 1}, Cell{2, 3});
  EXPECT_THAT(GridItems(), ElementsAre(ItemAt(Toolbox, 1, {2, 3})));

  Drag(At({2, 3}), LeftEndOfBelt);
  EXPECT_THAT(GridItems(), IsEmpty());
  EXPECT_THAT(BeltItems(), ElementsAre(Toolbox, Cannon));
  EXPECT_EQ(See().train->maxHealth, 325);
}

TEST_F(Garage, AnItemThatDoesNotLieWhollyOnUnlockedCellsReturnsToTheBelt) {
  StartInGarage({.belt = {Cannon}});
  // The Cannon takes its cell and the next column. From {0, 3} it reaches the locked {0, 4}, at
  // {0, 0} its first half is on a locked cell, {3, 1} is in a locked row, and from {0, 4} it runs
  // over the edge of the grid.
  for (const Cell cell : {Cell{0, 3}, Cell{0, 0}, Cell{3, 1}, Cell{0, 4}}) {
    Drag(BeltItem(0), cell);
    EXPECT_THAT(BeltItems(), ElementsAre(Cannon)) << cell;
  }
}

TEST_F(Garage, AnItemDroppedExactlyBetweenCellsStillTakesAsManyAsItHasPieces) {
  StartInGarage({.belt = {Cannon}});
  DragItem& cannon = *Inventory().BeltController().Items().front();
  // The Cannon's two pieces lie half a unit to either side of its middle, so at x = 0 they are at
  // -0.5 and 0.5, both exactly on a line between cells. Rounded in different directions, they
  // would leave a gap or claim the same cell twice.
  for (const float x : {-1.F, 0.F, 1.F}) {
    cannon.GetObject().SetPosition(Inventory().GridSystem().ParentForCells().ToWorld({x, -3}));
    if (const auto placement = Inventory().GridSystem().CanPlaceItem(cannon)) {
      EXPECT_EQ(placement->cells.at(1), (placement->cells.at(0) + Vec2i{1, 0}));
    } else {
      EXPECT_EQ(x, -1) << "only the leftmost rounds off the unlocked cells";
    }
  }
}

TEST_F(Garage, DroppingAnItemOnItsTwinMergesThemOnce) {
  StartInGarage({.grid = {{MachineGun, {0, 1}}, {MachineGun, {0, 2}, 2}}, .belt = {MachineGun}});
  Drag(BeltItem(0), Cell{0, 1});
  // The merged item is now equal to its neighbour at {0, 2}, but the two must stay apart: only the
  // item dropped upon merges.
  EXPECT_THAT(GridItems(), UnorderedElementsAre(ItemAt(MachineGun, 2, {0, 1}), ItemAt(MachineGun, 2, {0, 2})));
  EXPECT_THAT(BeltItems(), IsEmpty());
}

TEST_F(Garage, TwinsMergeOnTheBeltWithoutAChain) {
  StartInGarage({.belt = {Oil, {Oil, 2}, Oil}});
  player->Press(BeltItem(2));
  player->Move(At({5, 2}));
  // Gives the belt time to close the gap left by the lifted item, so that the next BeltItem(0) is
  // a settled position.
  player->Wait(0.6F);
  player->Move(BeltItem(0));
  player->Release();
  // The new level 2 item lies next to another of level 2, and they must not merge on into level 3.
  EXPECT_THAT(BeltItems(), ElementsAre(OfferedItem(Oil, 2), OfferedItem(Oil, 2)));
}

TEST_F(Garage, OnABeltShrunkToFitADropJustOffItsTwinStillMerges) {
  StartInGarage({.belt = {Cannon, Cannon, Cannon, Cannon, Cannon, Toolbox, MachineGun, MachineGun}});
  player->Press(BeltItem(7));
  player->Move(At({5, 2}));
  player->Wait(0.6F);
  // Makes sure that the case is the one intended; on a belt at full size the drop below would
  // prove nothing about a shrunk one.
  ASSERT_LT(Inventory().BeltController().Items().front()->GetObject().LocalScale().x, 0.7F) << "the belt is shrunk";
  player->Move(BeltItem(6) - Vec2{20, 0});  // a quarter of a unit toward the toolbox
  player->Release();
  EXPECT_THAT(BeltItems(), ElementsAre(Cannon, Cannon, Cannon, Cannon, Cannon, Toolbox, OfferedItem(MachineGun, 2)));
}

TEST_F(Garage, WhateverADropCoversWithoutMergingGoesToTheBelt) {
  struct Case {
    const char* what;
    std::vector<PlacedItem> lying;
    OfferedItem dropped;
  };
  // Each case breaks one condition of a merge. In "half of a twin" the lying Cannon covers columns
  // 2 and 3 and the dropped one 1 and 2, so they share a single cell. In "two items" each half of
  // the Cannon lands on a different Oil.
  const Case cases[] = {
      {"another kind", {{Toolbox, {0, 1}}}, MachineGun},
      {"another level", {{MachineGun, {0, 1}, 2}}, MachineGun},
      {"a twin at the highest level", {{Cannon, {0, 1}, 5}}, {Cannon, 5}},
      {"half of a twin", {{Cannon, {0, 2}}}, Cannon},
      {"two items", {{Oil, {0, 1}}, {Oil, {0, 2}}}, Cannon},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    StartInGarage({.grid = each.lying, .belt = {each.dropped}});
    Drag(BeltItem(0), Cell{0, 1});
    EXPECT_THAT(GridItems(), ElementsAre(ItemAt(each.dropped.type, each.dropped.level, {0, 1})));
    std::vector<OfferedItem> displaced;
    for (const PlacedItem& item : each.lying) displaced.emplace_back(item.type, item.level);
    // The displaced items keep their levels and their order on the belt.
    EXPECT_EQ(BeltItems(), displaced);
  }
}

TEST_F(Garage, AnItemInTheCornerOfAnAngleCanBePickedUp) {
  // The machine gun sits in the cell that the Pitcher's angled shape leaves free. A touch there
  // has to be matched against an item's pieces; going by its bounding box could pick up the
  // Pitcher.
  StartInGarage({.grid = {{MachineGun, {1, 2}}, {Pitcher, {0, 1}}}});
  Drag(Cell{1, 2}, Cell{2, 3});
  EXPECT_THAT(GridItems(), UnorderedElementsAre(ItemAt(Pitcher, 1, {0, 1}), ItemAt(MachineGun, 1, {2, 3})));
}

TEST_F(Garage, AnExpanderUnlocksOnlyLockedCellsThatTouchTheRestAndTheOutlineFollows) {
  StartInGarage({.belt = {UnlockSlotTwoHorizontal}});
  // One segment for each side of a cell on the border: 3 x 4 = 12 for the open block. The collider
  // has one point more because its line ends where it began.
  EXPECT_EQ(FrameSegments(), 12);
  EXPECT_EQ(OutlineCollider().Points().size(), 13U);

  // The expander takes two cells in a row. {4, 1} leaves the locked row 3 between itself and the
  // open block, {0, 3} is open already, and from {0, 4} the second cell would lie outside the
  // grid.
  const Cell apart{4, 1}, overlapping{0, 3}, overTheEdge{0, 4};
  for (const Cell refused : {apart, overlapping, overTheEdge}) {
    Drag(BeltItem(0), refused);
    EXPECT_EQ(UnlockedCells().size(), 9U) << refused;
  }

  Drag(BeltItem(0), Cell{3, 3});
  EXPECT_THAT(UnlockedCells(), testing::IsSupersetOf({Cell{3, 3}, Cell{3, 4}}));
  EXPECT_THAT(BeltItems(), IsEmpty());
  EXPECT_THAT(GridItems(), IsEmpty());
  // Each new cell touches the open ones with one side, hiding that segment and adding three: 12 +
  // 2 + 2 = 16.
  EXPECT_EQ(FrameSegments(), 16);
  EXPECT_EQ(OutlineCollider().Points().size(), 17U);
  // Adding 0.5 to both coordinates gives the outer corner of the new cell, as a cell is one unit
  // wide. Seen from further out along the diagonal, that corner must be the nearest point of the
  // outline.
  const Vec2 newCorner = Inventory().GridSystem().CellAt({3, 4})->Position() + 0.5F;
  EXPECT_LT(Distance(OutlineCollider().ClosestPoint(newCorner + 3.F), newCorner), 0.01F);
}

TEST_F(Garage, CellsShowWhatADropWouldDo) {
  StartInGarage({.belt = {Cannon, UnlockSlotOne}});
  player->Press(BeltItem(0));
  HoldOver(At({1, 1}));
  // The finger is over {1, 1}, and the Cannon's other half shows here that the drop would be
  // accepted.
  EXPECT_EQ(TintOf({1, 2}), Looks().accessibleColor);
  HoldOver(At({1, 3}));
  EXPECT_EQ(TintOf({1, 2}), Looks().defaultColor);
  // One half is over an open cell and the other over the locked {1, 4}. Only the open one is
  // marked as partly fitting; the locked one stays invisible, as an ordinary item cannot use it.
  EXPECT_EQ(TintOf({1, 3}), Looks().partialColor);
  EXPECT_EQ(TintOf({1, 4}), Looks().transparentColor);
  HoldOver(At({1, 1}));
  player->Release();
  player->Wait(0.6F);
  EXPECT_EQ(TintOf({1, 2}), Looks().defaultColor);

  // The Cannon has left the belt, so this is now the expander. Lifting it makes the locked cells
  // visible, since they are where it can go.
  player->Press(BeltItem(0));
  EXPECT_EQ(TintOf({6, 0}), Looks().lockedDefaultColor);
  HoldOver(At({3, 2}));
  // {3, 2} borders on the open block and can be unlocked; {5, 2} does not, so it is only marked as
  // hovered.
  EXPECT_EQ(TintOf({3, 2}), Looks().lockedValidPlacementColor);
  HoldOver(At({5, 2}));
  EXPECT_EQ(TintOf({3, 2}), Looks().lockedDefaultColor);
  EXPECT_EQ(TintOf({5, 2}), Looks().lockedHoveredColor);
  player->Release();
  EXPECT_EQ(TintOf({5, 2}), Looks().transparentColor);
}

TEST_F(Garage, ALockedItemNeitherMovesNorMergesUntilItsAdvertIsPaid) {
  PutInSave("CurrenciesData", R"({"adTicket": 1})");
  StartInGarage({.grid = {{Toolbox, {0, 1}}}, .belt = {{Toolbox, 1, true}}});
  // Dropped beside its locked twin, the free Toolbox must join the belt after it and not merge.
  Drag(At({0, 1}), BeltItem(0) + Vec2{10, 0});
  ASSERT_THAT(BeltItems(), ElementsAre(OfferedItem(Toolbox, 1, true), Toolbox));

  player->Press(BeltItem(0));
  player->Move(At({0, 1}));
  // After the loss of focus the release must not be taken for a tap on the locked item, which
  // would spend the ticket.
  player->Blur();
  player->Release();
  EXPECT_THAT(BeltItems(), ElementsAre(OfferedItem(Toolbox, 1, true), Toolbox)) << "losing focus asks for no advert";

  player->Tap(BeltItem(0));
  // The single ticket pays in place of an advert, after which the item can be dragged like any
  // other.
  EXPECT_EQ(See().wallet->at("ADTicket"), 0);
  Use("OfferFullNoAdsPopup.noThanksButton");
  Drag(BeltItem(0), Cell{0, 1});
  EXPECT_THAT(GridItems(), ElementsAre(ItemAt(Toolbox, 1, {0, 1})));
}

TEST_F(Garage, NothingMovesOutsideTheGaragePhase) {
  StartInGarage({.grid = {{Toolbox, {0, 1}}}});
  // Only the phase changes; the grid and its item stay where they were. It is therefore the phase
  // alone that has to stop both the drag and the tap.
  RaidContext::Get().phase = RaidPhase::Level;
  Drag(Cell{0, 1}, Cell{2, 2});
  player->Tap(At({0, 1}));
  EXPECT_THAT(GridItems(), ElementsAre(ItemAt(Toolbox, 1, {0, 1})));
  EXPECT_THAT(See().popups, IsEmpty());
}

TEST_F(Garage, ALessonsMessageLeavesTheOpenCellsTheBeltAndWhatItPointsAtInSight) {
  for (const Vec2i size : {Vec2i{720, 1280}, Vec2i{720, 1600}, Vec2i{960, 1280}}) {
    SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
    options.screenSize = size;
    StartInGarage({.belt = {Cannon, Toolbox, Pitcher}});
    // Opens the whole grid, the largest area that a message has to keep clear of.
    for (const auto& cell : Inventory().GridSystem().Cells()) cell->SetLocked(false);
    Object& refresh = Scene::Get().FindFirst<RaidUIHandler>()->RefreshButton().GetObject();
    // Three ways of placing a message: with nothing to point at, with a hole in the mask around
    // the button, and with the popup asked for at the bottom. The words are the start of each
    // message and serve to find it among the texts on the screen.
    const std::tuple<TrainingStage, StageDisplay, std::string_view> lessons[] = {
        {TrainingStage::GarageEquipTip, {}, "Rough track"},
        {TrainingStage::UseSilverRefresh,
         {.highlightTargets = {refresh}, .maskMode = MaskMode::HolePunch},
         "Battles pay"},
        {TrainingStage::ReadyForBattle2,
         {.highlightTargets = {refresh}, .popupPosition = PopupPosition::Bottom},
         "Enough polishing"}};
    for (const auto& [stage, display, words] : lessons) {
      SCOPED_TRACE(NameOf(stage));
      const Ref<TutorialPopupController> overlay = TutorialManager::Instance->ShowStage(stage, display);
      player->Wait(3);
      const Look look = See();
      std::vector<PixelRect> message;
      for (const Look::Text& text : look.texts) {
        if (text.text == "Sgt. Clinker" || text.text.starts_with(words)) message.push_back(text.rect);
      }
      // The speaker's name and the message itself. Without this check a message that was not found
      // would pass, as there would be nothing to overlap.
      ASSERT_EQ(message.size(), 2U);
      std::vector<PixelRect> inSight{look.FindControl("RaidUIHandler.refreshButton")->rect};
      for (const Look::Cell& cell : look.cells) inSight.push_back(cell.rect);
      // An item is known only by the point where it can be grabbed, so a square of 40 pixels
      // around that point stands for it.
      for (const Look::Item& item : look.items) inSight.push_back({item.grab[0] - 20, item.grab[1] - 20, 40, 40});
      for (const PixelRect& text : message) {
        EXPECT_GE(text[1], 90) << "under the top bar";
        for (const PixelRect& kept : inSight) {
          // Rectangles are given as left, top, width and height. The comparisons are strict, so
          // two that merely share an edge do not overlap.
          const bool overlaps = text[0] < kept[0] + kept[2] && kept[0] < text[0] + text[2] &&
                                text[1] < kept[1] + kept[3] && kept[1] < text[1] + text[3];
          EXPECT_FALSE(overlaps) << fmt::format("{} {} over {} {}", text[0], text[1], kept[0], kept[1]);
        }
      }
      overlay->Close();
      // Lets the closing take effect before the next message is shown, so that the texts of two
      // lessons are not mixed.
      player->Frame();
    }
  }
}

TEST_F(Garage, EveryLessonsMessageFitsItsBubble) {
  StartInGarage();
  // Goes through the enum itself, so a stage added later is checked without a change here.
  for (const TrainingStage stage : MembersOf<TrainingStage>()) {
    const Ref<TutorialPopupController> overlay = TutorialManager::Instance->ShowStage(stage, {});
    player->Wait(2.5F);
    for (const Label* label : overlay->GetObject().GetAllInChildren<Label>()) {
      if (label->Text().empty()) continue;
      SCOPED_TRACE(fmt::format("{}: {}", NameOf(stage), label->Text()));
      const Rect box = Canvas::ScreenRect(label->GetObject());
      const Rect text = label->ScreenBounds();
      // One pixel of leeway on each side allows for rounding.
      EXPECT_GE(text.min.x, box.min.x - 1);
      EXPECT_GE(text.min.y, box.min.y - 1);
      EXPECT_LE(text.Max().x, box.Max().x + 1);
      EXPECT_LE(text.Max().y, box.Max().y + 1);
    }
    overlay->Close();
    player->Frame();
  }
}

TEST_F(Garage, AtEveryScreenSizeTheGridAndALongBeltFitAndTheItemStaysUnderTheFinger) {
  for (const Vec2i size : {Vec2i{720, 1280}, Vec2i{720, 1600}, Vec2i{960, 1280}, Vec2i{1080, 2400}}) {
    SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
    options.screenSize = size;
    StartInGarage({.belt = {Cannon, GrenadeLauncher, Pitcher, Laser, Flamethrower, BoltLacer}});
    const Rect screen{Vec2{0}, size};
    // The third number of a cell's rectangle is its width in pixels, used below as the measure for
    // the margins.
    const auto cellSide = static_cast<float>(See().cells[0].rect[2]);
    EXPECT_GE(cellSide, 72);
    // Subtracting or adding one number shifts both coordinates. These are points beyond the grid's
    // upper left corner and beyond the two ends of the belt; if they are on the screen, what lies
    // inside them fits.
    EXPECT_TRUE(screen.Contains(At({6, 0}) - cellSide));
    EXPECT_TRUE(screen.Contains(BeltItem(0) - cellSide / 3));
    EXPECT_TRUE(screen.Contains(BeltItem(5) + cellSide));

    player->Press(BeltItem(1));
    player->Move(At({5, 3}));
    const DragItem& held = *Inventory().DragAndDrop().DraggedItem();
    // Works out where the held item's first piece really is. It has to lie on the centre of the
    // cell under the finger, to within 0.03 of a cell, at every screen size.
    const Vec2 piece = held.GetObject().ToWorld(held.PieceCentre({0, 0}));
    EXPECT_LT(Distance(piece, Inventory().GridSystem().CellAt({5, 3})->Position()), 0.03F);
  }
}

}  // namespace
}  // namespace cinder
