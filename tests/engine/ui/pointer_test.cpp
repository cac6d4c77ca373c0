/*
 * Plays touches, wheel turns and typing against canvases and world colliders, and checks who heard
 * what and in which order. Cards, slots and button clicks write into one list, heard, which Take
 * hands over and empties, so that an expectation covers just the input since the last one. Input
 * positions are in pixels from the top left with y downwards, while positions inside a canvas are
 * measured from its centre. Cards and slots are added after Show, since they need a reference to
 * the list.
 */
#include "engine/ui/pointer.h"

#include "engine/content/content.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/system/ui_system.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Heard = std::vector<std::string>;

/// Notes all it hears, a run of drags as one.
class Card : public Component, public DragHandler {
 public:
  explicit Card(Heard& heard) : _heard(heard) {}

  // Strictly sideways: a move of (100, -10) is wanted, one of (10, -100) is refused, and so is an
  // exact diagonal.
  bool WantsDrag(const PointerEvent& event) const override {
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    return !onlySideways || way.x > way.y;
  }
  void OnPointerDown(const PointerEvent& /*event*/) override { Note("down"); }
  void OnPointerUp(const PointerEvent& event) override { Note(event.cancelled ? "cancelled" : "up"); }
  void OnPointerClick(const PointerEvent& /*event*/) override { Note("click"); }
  void OnBeginDrag(const PointerEvent& /*event*/) override { Note("begin"); }
  void OnDrag(const PointerEvent& /*event*/) override { Note("drag"); }
  void OnEndDrag(const PointerEvent& /*event*/) override { Note("end"); }

  bool onlySideways = false;
  // The note upon which the card destroys its own object, such as "begin".
  std::string destroyedAt;

 private:
  // Only a repeat of the very last line is dropped, so a drag that resumes after another event is
  // noted again. The line is stored before the object is destroyed, and no member is touched after
  // that.
  void Note(const std::string& what) {
    const std::string line = GetObject().Name() + " " + what;
    if (_heard.empty() || _heard.back() != line) _heard.push_back(line);
    if (what == destroyedAt) GetObject().Destroy();
  }

  // Owned by the test, so what was heard outlives a card that destroys itself.
  Heard& _heard;
};

class Slot : public Component, public DropHandler {
 public:
  explicit Slot(Heard& heard) : _heard(heard) {}
  void OnDrop(const PointerEvent& event) override { _heard.push_back("dropped " + event.dragged->Name()); }

 private:
  Heard& _heard;
};

class Pointer : public EngineTest {
 protected:
  // The centre of a 720 by 1280 screen, where an object without a position appears.
  static constexpr Vec2 Middle{360, 640};

  /// A canvas with these children.
  void Show(std::string_view children) {
    canvas = Make(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", children));
    // Every button notes its bare name when clicked, covers included, so a click that lands on the
    // wrong one shows up in the list.
    for (Button* button : canvas->GetAllInChildren<Button>()) {
      button->OnClick.Subscribe(button, [this, button] { heard.push_back(button->GetObject().Name()); });
    }
    player->Frame();
  }
  Card& ShowCardAndSlot() {
    // The card covers 50 to each side of the middle and the slot 150 to 250 to its right. The card
    // comes later and so is drawn over the slot when it is moved there.
    Show(R"({"name": "Slot", "size": 100, "position": [200, 0]}, {"name": "Card", "size": 100})");
    canvas->Find("Slot")->Add<Slot>(heard);
    return canvas->Find("Card")->Add<Card>(heard);
  }
  /// 400 high, on 1000 of content that begins with a button and a card, each 200 high.
  ScrollView& ShowList() {
    // With 1000 of content in a view of 400, the furthest offset is 600. On the screen the list
    // runs from 440 to 840, with First down to 640 and the card below it.
    Show(R"({"name": "List", "size": 400, "ScrollView": {"content": "Content"}, "children": [
      {"name": "Content", "anchor": "fill-top", "VerticalLayout": {"stretch": true, "fitHeight": true}, "children": [
        {"name": "First", "size": 200, "Button": {}}, {"name": "Card", "size": 200}, {"name": "Gap", "size": 500},
        {"name": "Last", "size": 100, "Button": {}}]}]})");
    canvas->Find("Card")->Add<Card>(heard).onlySideways = true;
    return *canvas->GetInChildren<ScrollView>();
  }
  Heard Take() { return std::exchange(heard, {}); }

  Ref<Object> canvas;
  Heard heard;
};

TEST_F(Pointer, AShortMoveIsAClickAndALongOneADrag) {
  ShowCardAndSlot();
  // A move of 9 is still taken for a shaky tap, whereas 20 begins a drag and forfeits the click.
  player->Drag(Middle, Middle + Vec2{9, 0});
  EXPECT_THAT(Take(), ElementsAre("Card down", "Card up", "Card click"));
  player->Drag(Middle, Middle + Vec2{20, 0});
  EXPECT_THAT(Take(), ElementsAre("Card down", "Card begin", "Card drag", "Card up", "Card end"));
}

TEST_F(Pointer, ADropReachesWhatIsUnderTheDraggedThing) {
  Card& card = ShowCardAndSlot();
  player->Press(Middle);
  player->Move(Middle + Vec2{200, 0});
  // The card now lies over the slot, under the finger. The drop must look past the dragged object,
  // or the card itself would be found.
  card.GetObject().SetLocalPosition({200, 0});
  player->Release();
  EXPECT_THAT(heard, ElementsAre("Card down", "Card begin", "Card drag", "Card up", "dropped Card", "Card end"));
}

TEST_F(Pointer, ASecondFingerIsIgnoredAndLosingFocusReleasesTheFirst) {
  ShowCardAndSlot();
  player->Press(Middle);
  player->Press(Middle, 1);
  player->Move(Middle + Vec2{200, 0}, 1);
  player->Release(1);
  // Pressing, moving and lifting the second finger adds nothing to the first one's press.
  EXPECT_THAT(Take(), ElementsAre("Card down"));

  player->Move(Middle + Vec2{200, 0});
  player->Blur();
  player->Release();
  // Losing focus ends the touch as cancelled, with no drop or click, and the later release finds
  // no touch to end.
  EXPECT_THAT(Take(), ElementsAre("Card begin", "Card drag", "Card cancelled", "Card end"));
}

TEST_F(Pointer, AHandlerDestroyedInMidTouchHearsNoMore) {
  for (const std::string moment : {"down", "begin", "drag", "up"}) {
    ShowCardAndSlot().destroyedAt = moment;
    player->Drag(Middle, Middle + Vec2{200, 0});
    // The last note is the one at which the card destroyed itself: neither the end of the drag nor
    // a cancellation follows.
    EXPECT_EQ(Take().back(), "Card " + moment);
    canvas->Destroy();
  }
}

TEST_F(Pointer, AButtonClicksOnlyIfTheFingerLiftsOnItWhileItIsOn) {
  Show(R"({"name": "Beneath", "anchor": "fill", "Button": {}}, {"name": "Top", "size": 100, "Button": {}})");
  Button& top = *canvas->Find("Top")->Get<Button>();
  // 40 is far enough for a drag but still within the button, which reaches 50 from the middle, so
  // the click counts.
  player->Drag(Middle, Middle + Vec2{40, 0});
  EXPECT_THAT(Take(), ElementsAre("Top"));

  // Lifting outside Top clicks nothing. Beneath lies under the finger at that point but was not
  // the one pressed.
  player->Drag(Middle, Middle + Vec2{200, 0});
  player->Press(Middle);
  top.SetInteractable(false);
  player->Release();
  // A button that is off still takes the touch, so the tap does not fall through to Beneath.
  player->Tap(Middle);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Pointer, WhatLiesOverAButtonStopsATouchOnlyIfItIsMeantTo) {
  // Each cover fills the canvas over the button; the flag tells whether it keeps the touch from
  // it. A transparent image stops a touch if it is a raycast target, and so does a button whose
  // group is not interactable. Being disabled, scaled to zero, sorted beneath or in a group that
  // blocks no raycasts lets it through.
  const std::vector<std::pair<std::string_view, bool>> covers = {
      {R"("Image": {}, "Label": {"text": "Hello"})", false},
      {R"("Image": {}, "Slider": {"fill": ".", "interactable": false})", false},
      {R"("Image": {"raycastTarget": true, "color": "#00000000"})", true},
      {R"("Image": {"raycastTarget": true, "enabled": false})", false},
      {R"("Image": {"raycastTarget": true}, "scale": 0)", false},
      {R"("Image": {"raycastTarget": true}, "Canvas": {"sortingOrder": -1})", false},
      {R"("Button": {}, "CanvasGroup": {"blocksRaycasts": false})", false},
      {R"("Button": {}, "CanvasGroup": {"interactable": false})", true},
  };
  for (const auto& [cover, stops] : covers) {
    Show(fmt::format(R"({{"name": "Button", "size": 100, "Button": {{}}}}, {{"name": "Cover", "anchor": "fill", {}}})",
                     cover));
    // Visibility reports must agree with real taps: the button is listed as usable exactly when
    // the tap below would reach it.
    EXPECT_EQ(std::ranges::any_of(UiSystem::Get().VisibleControls(), &UiSystem::VisibleControl::usable), !stops)
        << cover;
    player->Tap(Middle);
    EXPECT_EQ(Take(), stops ? Heard{} : Heard{"Button"}) << cover;
    // Otherwise the next round would be played on top of this round's canvas.
    canvas->Destroy();
  }
}

TEST_F(Pointer, OverriddenSortingLiftsACanvasUntilItIsTakenBack) {
  Show(R"({"name": "Low", "size": 100, "Canvas": {}, "Button": {}},
          {"name": "High", "size": 100, "Canvas": {"sortingOrder": 1000}, "Button": {}})");
  for (const bool lifted : {true, false}) {
    // Order 1001 beats High's 1000. When the override is taken back the number passed along has no
    // effect, and High is on top again.
    canvas->Find("Low")->Get<Canvas>()->SetOverrideSorting(lifted, 1001);
    player->Tap(Middle);
  }
  EXPECT_THAT(heard, ElementsAre("Low", "High"));
}

TEST_F(Pointer, TheWorldGetsWhatTheUiLeavesAndItsTopmostHandlerWins) {
  Object& world = Make(R"({"Camera": {}, "children": [
    {"name": "Front", "SortingGroup": {"sortingOrder": 20}, "children": [{"name": "Shape", "BoxCollider": {"size": 4}}]},
    {"name": "Back", "SortingGroup": {"sortingOrder": 10}, "BoxCollider": {"size": 8}},
    {"name": "Scenery", "SortingGroup": {"sortingOrder": 90}, "BoxCollider": {"size": 8}}]})");
  world.Find("Front")->Add<Card>(heard);
  world.Find("Back")->Add<Card>(heard);
  Show(R"({"name": "Button", "size": 100, "Button": {}})");

  // At 0 the button covers the world. At 100 Front's smaller collider is hit, and at 240 only the
  // wider ones remain. Scenery is sorted above both but has no handler, so it does not stand in
  // the way. Front's collider sits on a child, from which the touch climbs to the card.
  for (const auto& [offset, first] : {std::pair{0, "Button"}, {100, "Front down"}, {240, "Back down"}}) {
    player->Tap(Middle + Vec2{offset, 0});
    EXPECT_EQ(Take().at(0), first);
  }
}

TEST_F(Pointer, ATouchBesideTheScreenReachesNothing) {
  Make(R"({"Camera": {}})");
  Make(R"({"BoxCollider": {"size": 400}})").Add<Card>(heard);
  // The collider is wide enough for both taps; what differs is that 800 lies beyond the 720 pixels
  // of the screen and 700 does not.
  player->Tap({800, 640});
  EXPECT_THAT(Take(), IsEmpty());
  player->Tap({700, 640});
  EXPECT_THAT(Take(), testing::Not(IsEmpty()));
}

TEST_F(Pointer, AListScrollsFromItsButtonsAndFromCardsThatLeaveItTheDrag) {
  ScrollView& list = ShowList();
  player->Press({360, 600});
  player->Move({360, 500});
  EXPECT_NEAR(list.Offset(), 100, 0.1);
  player->Release();
  // The press landed on First, yet scrolling took the touch over, so no click follows.
  EXPECT_THAT(Take(), IsEmpty());

  list.ScrollTo(0);
  player->Drag({360, 740}, {460, 730});
  EXPECT_THAT(Take(), ElementsAre("Card down", "Card begin", "Card drag", "Card up", "Card end"));
  EXPECT_EQ(list.Offset(), 0);
  // Mostly upwards, so the card refuses the drag. It hears its press cancelled and the list
  // scrolls instead.
  player->Drag({360, 740}, {370, 640});
  EXPECT_THAT(Take(), ElementsAre("Card down", "Card cancelled"));
  EXPECT_GT(list.Offset(), 80);
}

TEST_F(Pointer, AFlickCoastsEvenWhilePausedAndAListComesToRestWithinItsEnds) {
  ScrollView& list = ShowList();
  Time::SetScale(0);
  player->Drag({360, 600}, {360, 500});
  const float released = list.Offset();
  player->Wait(3);
  // The list goes on for more than 50 after the release although the time scale is 0.
  EXPECT_GT(list.Offset(), released + 50);

  // A pull of 830 goes past the end, and the list must settle back at 600.
  player->Drag({360, 830}, {360, 0});
  player->Wait(2);
  EXPECT_NEAR(list.Offset(), 600, 0.01);
  canvas->Find("Gap")->Destroy();
  player->Wait(2);
  // Without the gap the content is 500 high, which leaves 500 - 400 = 100 to scroll, so the list
  // has to come back.
  EXPECT_NEAR(list.Offset(), 100, 0.01);
}

TEST_F(Pointer, WhatIsScrolledOutOfSightCannotBeTouchedUntilItIsRevealed) {
  ScrollView& list = ShowList();
  player->Wheel(Middle, -2);
  EXPECT_NEAR(list.Offset(), 220, 0.01);
  // At an offset of 220 First lies between 220 and 420, wholly above the list's upper edge at 440.
  // The tap hits its rectangle but not its visible part.
  player->Tap({360, 320});
  EXPECT_THAT(Take(), IsEmpty());

  list.Reveal(*canvas->Find("Last"));
  // Revealing Last takes the list to its end, where that button fills 740 to 840.
  player->Tap({360, 800});
  EXPECT_THAT(Take(), ElementsAre("Last"));
}

TEST_F(Pointer, ASliderFollowsTheFingerAndStopsAtItsEnds) {
  Show(R"({"name": "Volume", "extends": "ui/kit/slider", "size": [460, 76]})");
  Slider& slider = *canvas->GetInChildren<Slider>();
  std::vector<float> values;
  slider.OnValueChanged.Subscribe(slider, [&](float value) { values.push_back(value); });

  player->Press(Middle + Vec2{100, 0});
  EXPECT_NEAR(canvas->Find("Knob")->Position().x, 100, 0.01);
  player->Move({20, 100});
  player->Move({0, 100});
  player->Release();
  // The knob travels 400 of the 460, so 100 right of the middle is 0.5 + 100 / 400 = 0.75. Both
  // later moves lie beyond the left end, and the second changes nothing and so is not reported.
  // The finger may stray off the slider meanwhile.
  EXPECT_THAT(values, ElementsAre(0.75F, 0.F));

  slider.SetMaxValue(0);
  slider.SetValue(5);
  // The range is now empty, and the fill must come out as 0 and not as the result of a division by
  // zero.
  EXPECT_EQ(slider.FillImage().FillAmount(), 0);
}

TEST_F(Pointer, AnInputFieldTakesWholeCharactersOnlyWhileItHasFocus) {
  Show(R"({"name": "Field", "extends": "ui/kit/input_field", "InputField": {"characterLimit": 3}})");
  const InputField& field = *canvas->GetInChildren<InputField>();
  player->Type("x");
  player->Tap(Middle);
  player->Type("1\nяё45");
  // The line break is dropped and the limit of 3 counts characters, not bytes: the two Cyrillic
  // letters take two bytes each in UTF-8. Backspace likewise removes a whole letter.
  EXPECT_EQ(field.Text(), "1яё");
  player->Key("Backspace");
  player->Tap({10, 10});
  player->Type("x");
  EXPECT_EQ(field.Text(), "1я");
}

}  // namespace
}  // namespace cinder
