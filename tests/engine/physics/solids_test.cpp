#include <box2d/box2d.h>
#include <gtest/gtest.h>

namespace cinder {
namespace {

// A crowd is many islands, and Box2D would read the wall clock six times round each of them in every step.
TEST(Solids, Box2dStepsWithoutReadingTheClock) {
  b2World world({0, -10});
  b2BodyDef ground;
  b2EdgeShape line;
  line.SetTwoSided({-100, 0}, {100, 0});
  world.CreateBody(&ground)->CreateFixture(&line, 0);
  b2PolygonShape box;
  box.SetAsBox(0.2F, 0.4F);
  for (int i = 0; i < 400; ++i) {
    b2BodyDef soldier;
    soldier.type = b2_dynamicBody;
    soldier.position = {static_cast<float>(i % 100) - 50, 0.5F + static_cast<float>(i / 100)};
    world.CreateBody(&soldier)->CreateFixture(&box, 1);
  }
  for (int step = 0; step < 30; ++step) world.Step(1 / 60.F, 6, 3);

  // The library's own clock would give the whole step, hundreds of islands long, some time.
  const b2Profile& profile = world.GetProfile();
  EXPECT_EQ(profile.step, 0);
  EXPECT_EQ(profile.solveVelocity, 0);
}

}  // namespace
}  // namespace cinder
