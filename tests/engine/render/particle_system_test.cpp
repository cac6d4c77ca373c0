/*
 * Builds particle systems from JSON, steps them in frames of a sixtieth of a second, and checks
 * how many particles are in the air or whether an effect still plays. A count equals what was
 * emitted only while the particles outlive the frames run. The time scale and the random seeds are
 * set through static calls, before the frames that depend on them.
 */
#include "engine/render/drawables/particle_system.h"

#include "engine/render/render_test.h"

namespace cinder {
namespace {

class Particles : public RenderTest {
 protected:
  // The fields follow a comma, so they must hold at least one entry and not end in a comma.
  ParticleSystem& MakeSystem(const std::string& fields) {
    return *Make(R"({"ParticleSystem": {"sprites": ["dot"], )" + fields + "}}").Get<ParticleSystem>();
  }
};

TEST_F(Particles, EmitOnSchedule) {
  struct Case {
    std::string fields;
    int afterOneSecond;
  };
  // The first three give 10.5 particles, such as 21 a second for half a second, so small errors
  // over sixty steps cannot move the whole number off 10. The looping case bursts at 0, 0.3, 0.6
  // and 0.9 seconds: four times 2 is 8.
  for (const Case& c : {Case{R"("rate": 10.5, "duration": 2)", 10}, Case{R"("rate": 21, "duration": 0.5)", 10},
                        Case{R"("rate": 21, "delay": 0.5)", 10}, Case{R"("rate": 100, "maxParticles": 7)", 7},
                        Case{R"("bursts": [{"count": 3}, {"time": 0.5, "count": 4}])", 7},
                        Case{R"("bursts": [{"count": 2}], "duration": 0.3, "looping": true)", 8},
                        Case{R"("rate": 10, "playOnEnable": false)", 0}}) {
    const ParticleSystem& system = MakeSystem(R"("lifetime": 9, )" + c.fields);
    RunFrames(60);
    EXPECT_EQ(system.ParticleCount(), c.afterOneSecond) << c.fields;
  }
}

TEST_F(Particles, StopLetsThemFlyOnAndClearDoesNot) {
  ParticleSystem& system = MakeSystem(R"("rate": 60, "looping": true)");
  RunFrames(10);
  system.Stop();
  const int inTheAir = system.ParticleCount();
  RunFrames(10);
  EXPECT_GT(inTheAir, 0);
  EXPECT_EQ(system.ParticleCount(), inTheAir);
  system.Clear();
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, OnlyUnscaledOnesGoOnInAPause) {
  Time::SetScale(0);
  const ParticleSystem& scaled = MakeSystem(R"("rate": 60)");
  const ParticleSystem& unscaled = MakeSystem(R"("rate": 60, "unscaled": true)");
  RunFrames(10);
  EXPECT_EQ(scaled.ParticleCount(), 0);
  EXPECT_GT(unscaled.ParticleCount(), 0);
}

TEST_F(Particles, AnEffectEndsWithItsLastLayerAtAMomentThatChanceDoesNotDecide) {
  Object& effect = Make(R"({
    "ParticleSystem": {"sprites": ["dot"], "bursts": [{}], "duration": 0.1, "lifetime": 0.1, "whenDone": "Deactivate"},
    "children": [{"ParticleSystem": {"sprites": ["dot"], "bursts": [{}], "duration": 0.1, "lifetime": [0.2, 1]}}]})");
  // The child's life is drawn from 0.2 to 1, yet the end comes at the longest possible: a burst at
  // 0 plus 1 second. Frame 60 is thus still active and frame 63 is not, whatever the seed.
  for (const uint64_t seed : {1, 2, 3}) {
    Random::SeedAll(seed);
    // A copy, so that its next number shows whether playing the effect drew from the game's own
    // generator.
    Random untouched = Random::Game();
    effect.SetActive(true);
    RunFrames(60);
    EXPECT_TRUE(effect.IsActive());
    RunFrames(3);
    EXPECT_FALSE(effect.IsActive());
    EXPECT_EQ(Random::Game().Next(), untouched.Next());
  }
}

TEST_F(Particles, AnEffectEndsOnceWhatStillPlaysIsNoLongerPartOfIt) {
  Object& effect = Make(R"({
    "ParticleSystem": {"sprites": ["dot"], "bursts": [{}], "duration": 0.1, "lifetime": 0.1, "whenDone": "Deactivate"},
    "children": [{"ParticleSystem": {"sprites": ["dot"], "bursts": [{}], "duration": 0.1, "lifetime": 2}}]})");
  Object& lingering = *effect.Children().front();
  RunFrames(20);
  ASSERT_TRUE(effect.IsActive()) << "its child still plays";
  // The reference was taken earlier because the child leaves the effect's list here.
  lingering.SetParent(nullptr);
  RunFrames(1);
  EXPECT_FALSE(effect.IsActive());
  EXPECT_TRUE(lingering.Get<ParticleSystem>()->IsPlaying());
}

}  // namespace
}  // namespace cinder
