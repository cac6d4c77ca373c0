/*
 * Drives the scene by whole frames and checks the order of hooks, delayed destruction, transforms,
 * component lookup and what a new game resets. Destroying an object disables it at once but frees
 * it only at the end of the frame. Tests therefore hold a Ref where an object may die, since it
 * turns false once its target is freed, while a plain reference would dangle.
 */
#include "engine/scene/single_instance.h"
#include "support/driven_test.h"
#include "support/probe.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using SceneTest = EngineTest;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_LT(Distance(actual, expected), 1e-4) << actual.x << ", " << actual.y;
}

TEST_F(SceneTest, DestroyDisablesAtOnceAndFreesAtTheEndOfTheFrame) {
  Probe::Diary diary;
  const Ref<Object> parent = Object::Create("parent");
  const Ref<Probe> probe = Object::Create("child", parent).Add<Probe>(diary);
  player->Frame();
  parent->Destroy();
  // The second call must change nothing: the diary below holds one disable and one destroy.
  parent->Destroy();
  // The Ref still points at the probe, which is no longer alive but not yet freed.
  EXPECT_TRUE(probe);
  EXPECT_FALSE(probe.IsAlive());
  player->Frame();
  EXPECT_FALSE(probe);
  EXPECT_THAT(diary, ElementsAre("child create", "child enable", "child start", "child update", "child disable",
                                 "child destroy"));
}

/// Writes down when each part of a frame reaches it.
struct Witness : Component {
  void OnUpdate(Seconds /*deltaTime*/) override { Note("update"); }
  void OnAfterFrame(Seconds /*deltaTime*/) override {
    Note("after-frame");
    // Destroying itself here makes destruction the last entry of the same frame.
    GetObject().Destroy();
  }
  void OnContact(Collider& /*other*/) override { Note("contact"); }
  void OnDestroy() override { Note("destroy"); }
  Routine Resume() {
    co_await NextFrame();
    Note("routine");
  }
  void Note(const char* part) {
    if (trace != nullptr) trace->emplace_back(part);
  }

  // Null drops the notes, so whatever runs before the test sets it leaves no trace.
  std::vector<std::string>* trace = nullptr;  // while it is listening
};

TEST_F(SceneTest, AFrameRunsInputUpdatesRoutinesTimersTweensContactsAfterFrameHooksAndThenDestruction) {
  Object& object = Make(R"({"layer": "Enemy", "BoxCollider": {}})");
  auto& witness = object.Add<Witness>();
  Make(R"({"layer": "PlayerBullet", "CircleCollider": {"radius": 0.5, "isTrigger": true}})");
  Host::OnKey.Subscribe(witness, [&witness](std::string_view /*key*/) { witness.Note("input"); });
  witness.Resume();
  OnNextFrame(witness, [&witness] { witness.Note("timer"); });
  // Lasts a whole second, so it is still running in the frame that is recorded.
  TweenProgress(witness, 1, [&witness](float /*progress*/) { witness.Note("tween"); });

  std::vector<std::string> trace;
  witness.trace = &trace;
  player->Key("V");
  EXPECT_THAT(trace, ElementsAre("input", "update", "routine", "timer", "tween", "contact", "after-frame", "destroy"));
}

// Crosses five hooks with seven deeds, each in a fresh scene. Whatever a hook does to its object,
// parent or sibling, enables and disables must balance, each probe must be destroyed exactly once
// and no object may remain.
TEST_F(SceneTest, AnyHookMayChangeTheSceneInAnyWay) {
  const std::vector<std::function<void(Object&, Object&)>> deeds{
      [](Object& self, Object&) { self.Destroy(); },
      [](Object& self, Object&) { self.SetActive(false); },
      [](Object& self, Object&) { self.Parent()->Destroy(); },
      [](Object& self, Object&) { Object::Create("late", &self).Add<Probe>(); },
      [](Object& self, Object&) { self.Add<Probe>(); },
      [](Object&, Object& sibling) { sibling.Destroy(); },
      [](Object& self, Object& sibling) { sibling.SetParent(&self); },
  };
  for (const char* hook : {"enable", "start", "update", "disable", "destroy"}) {
    for (const auto& deed : deeds) {
      Probe::Diary diary;
      const Ref<Object> parent = Object::Create("parent");
      // Kept inactive until the hook is set, or the enable hook would fire before the deed was in
      // place.
      parent->SetActive(false);
      auto& first = Object::Create("first", parent).Add<Probe>(diary);
      const Ref<Object> second = Object::Create("second", parent).Add<Probe>(diary).GetObject();
      first.on[hook] = [&] {
        // A hook may fire after the sibling has been freed, and then there is nothing to act on.
        if (second) deed(first.GetObject(), *second);
      };
      parent->SetActive(true);
      player->Frame();
      // The deed may already have destroyed and freed the parent.
      if (parent) parent->Destroy();
      // Frees what was just destroyed. The hooks hold references to this round's locals, so no
      // object may outlive the round.
      player->Frame();
      for (const std::string name : {"first", "second"}) {
        // Equal counts, not one of each: a sibling destroyed before its turn may never have been
        // enabled at all.
        EXPECT_EQ(std::ranges::count(diary, name + " enable"), std::ranges::count(diary, name + " disable")) << hook;
        EXPECT_EQ(std::ranges::count(diary, name + " destroy"), 1) << hook;
      }
      EXPECT_EQ(Scene::Get().ObjectCount(), 0) << hook;
    }
  }
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
  Object& mirror = Object::Create("mirror");
  mirror.SetLocalPosition({3, 1});
  mirror.SetLocalRotation(30);
  mirror.SetLocalScale({-2, 2});
  Object& piece = Object::Create("piece");
  piece.SetPosition({5, 5});
  piece.SetParent(&mirror);
  // One unit along each axis from (5, 5) is still (6, 6), so the parent's turn, mirroring and
  // doubling are all cancelled out.
  ExpectNear(piece.ToWorld({1, 1}), {6, 6});
  piece.SetRotation(90);
  ExpectNear(piece.Right(), {0, 1});
  mirror.Translate({1, 0});
  ExpectNear(piece.Position(), {6, 5});
}

TEST_F(SceneTest, AnchoredRectanglesFollowTheirParent) {
  Object& panel = Make(R"({"size": [400, 200], "children": [
      {"name": "Bar", "anchor": "fill-top", "size": [0, 50], "margin": [10, 5, 30, 0]}]})");
  // The panel is centred on the origin and spans -200 to 200 by -100 to 100. The margins are left,
  // top, right and bottom: x starts at -200 + 10 = -190, the width is 400 - 10 - 30 = 360, and y
  // is 100 - 5 - 50 = 45.
  EXPECT_EQ(panel.Find("Bar")->WorldRect(), (Rect{{-190, 45}, {360, 50}}));
  panel.SetSize({600, 400});
  EXPECT_EQ(panel.Find("Bar")->WorldRect(), (Rect{{-290, 145}, {560, 50}}));
}

// Not a component itself, so looking it up must work through any base a component has.
struct Armour {
  virtual ~Armour() = default;
};
struct Plate : Component, Armour {};
struct Gearbox : Component {};

TEST_F(SceneTest, AnObjectFindsTheFirstComponentOfEachKindWhateverItWasAskedBefore) {
  Object& tank = Object::Create("tank");
  // Asked before there is a match, so a remembered miss would show up in the next lookup.
  EXPECT_EQ(tank.Get<Armour>(), nullptr);
  const Plate& first = tank.Add<Plate>();
  EXPECT_EQ(tank.Get<Armour>(), &first);
  tank.Add<Plate>();
  const Gearbox& gearbox = tank.Add<Gearbox>();
  EXPECT_EQ(tank.Get<Gearbox>(), &gearbox);
  EXPECT_EQ(tank.Get<Armour>(), &first);
  EXPECT_EQ(tank.Get<Plate>(), &first);
  EXPECT_EQ(Object::Create("bare").Get<Armour>(), nullptr);
}

struct Chief : Component, SingleInstance<Chief> {
  void OnCreate() override { claimed = ClaimInstance(); }
  bool claimed = false;
  // Being static, it outlives a game, and PerGame must bring back the 1 when the next one starts.
  static inline PerGame<int> orders{1};
};

TEST_F(SceneTest, ASecondInstanceGivesWayAndANewGameStartsClean) {
  const Chief& first = Object::Create("first").Add<Chief>();
  // The newcomer's object is destroyed as soon as its claim fails, and the first keeps its place.
  EXPECT_TRUE(Object::Create("second").Add<Chief>().GetObject().IsDestroyed());
  EXPECT_EQ(Chief::Instance, &first);
  Chief::orders = 5;
  Launch();
  EXPECT_FALSE(Chief::Instance);
  EXPECT_EQ(*Chief::orders, 1);
}

}  // namespace
}  // namespace cinder
