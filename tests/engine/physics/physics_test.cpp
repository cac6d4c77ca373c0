/*
 * Runs physics inside a launched game and checks contacts, falling bodies and spatial queries.
 * Objects are made from JSON, placed with At and given a Probe that records contacts, then the
 * player advances frames or seconds before results are read. The PhysicsAtRate tests repeat at
 * four frame rates, because neither fast bullets nor resting bodies may depend on the length of a
 * frame. The remaining tests cover the order of query results, contact handlers that change the
 * scene, and crowds of colliders.
 */
#include <limits>

#include "engine/physics/body.h"
#include "support/driven_test.h"
#include "support/probe.h"

namespace cinder {
namespace {

// Flat at height 0 up to x = 0, then rising by half a unit per unit to (20, 10).
constexpr std::string_view Ground = R"({"layer": "World", "EdgeCollider": {"points": [[-20, 0], [0, 0], [20, 10]]}})";
constexpr std::string_view Bullet =
    R"({"layer": "PlayerBullet", "CircleCollider": {"radius": 0.05, "isTrigger": true}})";

// Hands back the object it was given, so that making, placing and adding a component fit in one
// expression.
Object& At(Vec2 position, Object& object) {
  object.SetPosition(position);
  return object;
}

class PhysicsAtRate : public EngineTest, public testing::WithParamInterface<int> {
 protected:
  PhysicsAtRate() {
    // The rate has to be in the options before Launch is called.
    options.framesPerSecond = GetParam();
    Launch();
  }

  // The bullet has no Body and is moved by its own update. At 15 frames per second a speed of 20
  // carries it 1.33 units per frame, far more than the 0.1 width of a post, so contacts must be
  // found along the way and not only where a frame ends.
  static Probe& Shoot(Vec2 from, Vec2 velocity) {
    auto& bullet = At(from, Make(Bullet)).Add<Probe>();
    bullet.on["update"] = [&bullet, velocity] { bullet.GetObject().Translate(velocity * Time::Delta()); };
    return bullet;
  }
};
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, PhysicsAtRate, testing::Values(15, 30, 60, 120));

TEST_P(PhysicsAtRate, AFastBulletHitsTheFirstThinThingInItsWayOnce) {
  Make(Ground);
  constexpr std::string_view Post = R"({"layer": "Enemy", "BoxCollider": {"size": [0.1, 2]}})";
  At({-4.7F, 3}, Make(Post));
  // The nearer post is made second, so the order of making would give the wrong answer and only
  // distance along the path gives the right one.
  const Object& nearer = At({-5, 3}, Make(Post));
  Probe& spent = Shoot({-10, 3}, {20, 0});
  // Switching the bullet off at its first contact must also drop the farther post, even when both
  // lie within the same frame's path.
  spent.on["contact"] = [&spent] { spent.GetObject().SetActive(false); };
  // Reaches the ground after a quarter of a second and flies on below it, and the crossing must
  // count as one contact.
  Probe& downward = Shoot({-15, 5}, {0, -20});
  player->Wait(1);
  EXPECT_THAT(spent.touched, testing::ElementsAre(nearer.Get<Collider>()));
  EXPECT_EQ(downward.Count("contact"), 1);
}

TEST_P(PhysicsAtRate, AThrownBodyLandsOnTheGroundAndSaysSo) {
  Make(Ground);
  // The offset lifts the box by half its height, so the object's position is at its underside and
  // reads 0 when it stands on level ground.
  Object& crate = At({-5, 40}, Make(R"({"layer": "Enemy", "Body": {}, "BoxCollider": {"offset": [0, 0.5]}})"));
  auto& probe = crate.Add<Probe>();
  crate.Get<Body>()->AddImpulse({0, 9.81F});
  player->Wait(1);
  // After one second the height is 40 + 9.81 - 9.81 / 2 = 44.9, as for a body of unit mass thrown
  // upwards at 9.81.
  EXPECT_NEAR(crate.Position().y, 44.9, 0.1);
  player->Wait(5);
  EXPECT_NEAR(crate.Position().y, 0, 0.03);
  EXPECT_GE(probe.Count("contact"), 1);
}

TEST_P(PhysicsAtRate, ABodyThatComesLaterStillLandsOnGroundThatWasMovedMeanwhile) {
  Object& ground = Make(Ground);
  player->Wait(0.5F);
  ground.SetPosition({0, -3});
  // Lets a frame pass with the ground moved and no body in the scene yet, so the crate added next
  // must meet the ground at its new height.
  player->Frame();
  Object& crate = At({-5, 2}, Make(R"({"layer": "Enemy", "Body": {}, "BoxCollider": {"offset": [0, 0.5]}})"));
  player->Wait(3);
  EXPECT_NEAR(crate.Position().y, -3, 0.03);
}

TEST_P(PhysicsAtRate, EveryBodyOfAHeapLandsOnTheGroundWhereverCodeHasMovedIt) {
  Object& ground = Make(Ground);
  const auto dropHeap = [] {
    std::vector<Object*> heap;
    // The crates are 0.01 apart and overlap almost wholly, yet every one is expected on the ground
    // itself, none held up by another.
    for (int i = 0; i < 40; ++i) {
      heap.push_back(&At({-5 + 0.01F * static_cast<float>(i), 2},
                         Make(R"({"layer": "Enemy", "Body": {}, "BoxCollider": {"offset": [0, 0.5]}})")));
    }
    return heap;
  };
  const std::vector<Object*> first = dropHeap();
  player->Wait(2);
  for (const Object* crate : first) EXPECT_NEAR(crate->Position().y, 0, 0.03);
  for (Object* crate : first) crate->Destroy();
  ground.SetPosition({0, -3});
  player->Frame();
  const std::vector<Object*> second = dropHeap();
  player->Wait(3);
  for (const Object* crate : second) EXPECT_NEAR(crate->Position().y, -3, 0.03);
}

TEST_P(PhysicsAtRate, ABodyOfALayerThatMeetsACrowdStandsOnIt) {
  Make(Ground);
  const Object& crate = At({-5, 0}, Make(R"({"layer": "Enemy", "Body": {}, "BoxCollider": {"offset": [0, 0.5]}})"));
  player->Wait(0.5F);
  // The ground's layer meets the crate's, so the two must share one world from now on.
  const Object& lid = At({-5, 3}, Make(R"({"layer": "World", "Body": {}, "BoxCollider": {"offset": [0, 0.5]}})"));
  player->Wait(2);
  EXPECT_NEAR(crate.Position().y, 0, 0.03);
  // The lid rests on the crate's top, one unit above the ground.
  EXPECT_NEAR(lid.Position().y, 1, 0.05);
}

TEST_P(PhysicsAtRate, ABodyAtRestSaysNothingNewWhenAnotherKindOfBodyFirstFalls) {
  Make(Ground);
  Object& crate = At({-5, 0}, Make(R"({"layer": "Enemy", "Body": {}, "BoxCollider": {"offset": [0, 0.5]}})"));
  auto& probe = crate.Add<Probe>();
  player->Wait(1);
  // The count after landing is the baseline: when the other body arrives, a resting contact must
  // not be announced again.
  const int landed = probe.Count("contact");
  ASSERT_GE(landed, 1);
  At({15, 9}, Make(R"({"layer": "World", "Body": {}, "BoxCollider": {"offset": [0, 0.5]}})"));
  player->Wait(1);
  EXPECT_NEAR(crate.Position().y, 0, 0.03);
  EXPECT_EQ(probe.Count("contact"), landed);
}

TEST_P(PhysicsAtRate, ABodyAsleepOnTheGroundFallsWhenCodeMovesTheGroundDown) {
  Object& ground = Make(Ground);
  const Object& crate = At({-5, 0}, Make(R"({"layer": "Enemy", "Body": {}, "BoxCollider": {"offset": [0, 0.5]}})"));
  player->Wait(3);  // long enough to fall asleep
  // Moving the ground away must wake the sleeping crate, or it would hang at height 0.
  ground.SetPosition({0, -3});
  player->Wait(3);
  EXPECT_NEAR(crate.Position().y, -3, 0.03);
}

TEST_P(PhysicsAtRate, ABodyAsleepWhereASolidAppearsIsPushedOutOfIt) {
  Make(Ground);
  const Object& crate = At({-5, 0}, Make(R"({"layer": "Enemy", "Body": {}, "BoxCollider": {"offset": [0, 0.5]}})"));
  player->Wait(3);  // long enough to fall asleep
  // The slab covers heights 0 to 0.6 around the sleeping crate, which must wake and end on top of
  // it at 0.6.
  At({-5, 0}, Make(R"({"layer": "World", "BoxCollider": {"size": [4, 0.6], "offset": [0, 0.3]}})"));
  player->Wait(2);
  EXPECT_NEAR(crate.Position().y, 0.6, 0.05);
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, QueriesListWhatTheyFindInTheOrderOfEnablingWhateverTheLayers) {
  const Layer enemy = Layer::Named("Enemy");
  const LayerMask both{enemy, Layer::Named("EnemyBulletTarget")};
  std::vector<Collider*> made;
  for (const std::string_view layer : {"Enemy", "EnemyBulletTarget", "Enemy", "EnemyBulletTarget"}) {
    made.push_back(Make(fmt::format(R"({{"layer": "{}", "CircleCollider": {{}}}})", layer)).Get<Collider>());
  }
  // Room for three of the four colliders: the query fills the buffer in order and leaves out the
  // last.
  std::array<Collider*, 3> buffer{};
  EXPECT_THAT(Physics::OverlapCircle({0, 0}, 1, both, buffer), testing::ElementsAre(made[0], made[1], made[2]));

  made[1]->GetObject().SetLayer(enemy);  // keeps its place
  EXPECT_THAT(Physics::OverlapCircle({0, 0}, 1, enemy), testing::ElementsAre(made[0], made[1], made[2]));
  made[0]->SetEnabled(false);
  made[0]->SetEnabled(true);  // goes to the back
  EXPECT_THAT(Physics::OverlapCircle({0, 0}, 1, both), testing::ElementsAre(made[1], made[2], made[3], made[0]));
  EXPECT_EQ(Physics::RayCast({-5, 0}, {1, 0}, 10, both)->collider, made[0]);  // the last of those level wins
}

TEST_F(PhysicsTest, QueriesSeeTrueShapesWhereTheyAreNow) {
  const Layer enemy = Layer::Named("Enemy");
  Object& diamond =
      Make(R"({"layer": "Enemy", "rotation": 45, "Body": {"isKinematic": true}, "BoxCollider": {"size": 2}})");
  diamond.SetPosition({10, 0});
  // Turned by 45 degrees, the box reaches 1.414 from its centre, so its tip is at x = 11.414 and
  // this circle touches it. No frame has run since the move.
  EXPECT_EQ(Physics::OverlapCircle({11.3F, 0}, 0.1F, enemy).size(), 1);
  // This spot lies within the bounds of the turned box but about 0.7 from its slanted side, so a
  // test of bounds alone would wrongly find it.
  EXPECT_EQ(Physics::OverlapCircle({11.2F, 1.2F}, 0.1F, enemy).size(), 0);
  EXPECT_NEAR(diamond.Get<Collider>()->ClosestPoint({20, 0}).x, 11.414, 0.01);
  // A body that is not simulated takes its collider out of the queries.
  diamond.Get<Body>()->SetSimulated(false);
  EXPECT_EQ(Physics::OverlapCircle({10, 0}, 5, enemy).size(), 0);

  Make(Ground);
  const RayHit hit = Physics::RayCast({10, 20}, {0, -1}, 30, Layer::Named("World")).value();
  EXPECT_FLOAT_EQ(hit.point.y, 5);
  // The ground rises at 26.57 degrees here, and its normal stands a quarter turn further on.
  EXPECT_NEAR(AngleOf(hit.normal), 116.57, 0.01);
  // At x = 10 the ground is at height 5, so a line that stops at 6 does not reach it.
  EXPECT_FALSE(Physics::LineCast({10, 20}, {10, 6}, Layer::Named("World")));
}

TEST_F(PhysicsTest, ContactsFollowTheLayersAndSurviveWhatTheirHandlersDo) {
  auto& target = Make(R"({"layer": "DeadEnemy", "BoxCollider": {}})").Add<Probe>();
  auto& first = Make(Bullet).Add<Probe>();
  auto& second = Make(Bullet).Add<Probe>();
  player->Wait(0.1F);
  // All three overlap, but bullets do not meet the DeadEnemy layer. Changing the layer below is
  // enough to start the contacts without moving anything.
  EXPECT_EQ(target.Count("contact"), 0);
  target.GetObject().SetLayer(Layer::Named("Enemy"));
  // The target is destroyed during the first contact, so the second bullet's contact, due at the
  // same moment, must not be delivered.
  target.on["contact"] = [&target] { target.GetObject().Destroy(); };
  player->Wait(0.1F);
  // Both began at one moment, and the older pair comes first.
  EXPECT_EQ(first.Count("contact"), 1);
  EXPECT_EQ(second.Count("contact"), 0);
}

TEST_F(PhysicsTest, EveryPairOfAHeapMeetsOnceHoweverLongItStays) {
  std::vector<Probe*> heap;
  const auto pile = [&] {
    for (int i = 0; i < 30; ++i) {
      const Vec2 place{0.01F * static_cast<float>(i % 3), 0};  // many of them level with each other
      heap.push_back(&At(place, Make(R"({"layer": "Enemy", "CircleCollider": {"radius": 0.05}})")).Add<Probe>());
      Probe& bullet = At(place, Make(Bullet)).Add<Probe>();
      bullet.on["update"] = [&bullet] { bullet.GetObject().Translate({1e-4F, 0}); };  // so that no pair stands still
      heap.push_back(&bullet);
    }
  };
  pile();
  player->Wait(0.1F);
  // Each of the 30 enemies meets each of the 30 bullets once, and nothing of its own kind.
  for (Probe* probe : heap) EXPECT_EQ(probe->Count("contact"), 30);
  // Far more pairs begin to touch in one frame than were touching, and those that were are still not new.
  pile();
  pile();
  player->Wait(0.1F);
  // There are now 90 of each kind. Older probes gain 60 contacts on top of their 30, and a repeat
  // of any earlier pair would push them above 90.
  for (Probe* probe : heap) EXPECT_EQ(probe->Count("contact"), 90);
}

TEST_F(PhysicsTest, EachOfACrowdStrewnAcrossZeroMeetsOnlyTheOneBesideIt) {
  // Made out of order and on both sides of zero, so that the sweep has to put the crowd's edges in order itself.
  constexpr int Crowd = 64;
  std::vector<Collider*> enemies(Crowd);
  std::vector<Probe*> bullets(Crowd);
  for (int i = 0; i < Crowd; ++i) {
    // 37 and 64 share no factor, so the products modulo 64 visit each place once but in scattered
    // order.
    const int place = (i * 37) % Crowd;  // every place once
    const float x = -3.2F + 0.1F * static_cast<float>(place);
    enemies[static_cast<size_t>(place)] =
        At({x, 0}, Make(R"({"layer": "Enemy", "CircleCollider": {"radius": 0.02}})")).Get<Collider>();
    // The radii add up to 0.07. The bullet's own enemy is 0.01 away and the nearest other 0.09, so
    // exactly one can touch it.
    bullets[static_cast<size_t>(place)] = &At({x + 0.01F, 0}, Make(Bullet)).Add<Probe>();
  }
  player->Wait(0.1F);
  for (size_t place = 0; place < Crowd; ++place)
    EXPECT_THAT(bullets[place]->touched, testing::ElementsAre(enemies[place])) << "at place " << place;
}

TEST_F(PhysicsTest, OneBulletGoneAstrayToNowhereBlindsNoneOfTheRest) {
  // A position that has become not-a-number, with its sign set as the processor makes it: that one meets nothing,
  // and the rest of its crowd meet what they meet. Each enemy begins left of its bullet, so only the enemy's side of
  // the sweep finds the pair.
  constexpr int Crowd = 64;
  std::vector<Collider*> enemies(Crowd);
  std::vector<Probe*> bullets(Crowd);
  for (size_t place = 0; place < Crowd; ++place) {
    // At this spacing a bullet ends at x + 0.11 and the next enemy begins at x + 0.3, so each
    // bullet has a single partner.
    const float x = 0.4F * static_cast<float>(place);
    enemies[place] = At({x, 0}, Make(R"({"layer": "Enemy", "CircleCollider": {"radius": 0.1}})")).Get<Collider>();
    bullets[place] = &At({x + 0.06F, 0}, Make(Bullet)).Add<Probe>();
  }
  const float nowhere = -std::numeric_limits<float>::quiet_NaN();
  Probe& astray = At({nowhere, nowhere}, Make(Bullet)).Add<Probe>();
  player->Wait(0.1F);
  for (size_t place = 0; place < Crowd; ++place)
    EXPECT_THAT(bullets[place]->touched, testing::ElementsAre(enemies[place])) << "at place " << place;
  EXPECT_THAT(astray.touched, testing::IsEmpty());
}

TEST_F(PhysicsTest, ASolidThatBecameATriggerLeavesNothingBehind) {
  Object& crate = Make(R"({"layer": "Enemy", "BoxCollider": {}})");
  // This frame takes the crate in as a solid first, so the switch to a trigger has something to
  // undo before the crate is destroyed.
  player->Frame();
  crate.Get<Collider>()->SetTrigger(true);
  player->Frame();
  crate.Destroy();
  player->Wait(0.1F);
  EXPECT_THAT(Physics::OverlapPoint({0, 0}), testing::IsEmpty());
}

}  // namespace
}  // namespace cinder
