/*
 * Drives an animator built from JSON and compares the pose and events it produces with values
 * worked out by hand. The shared rig has a base layer that idles, runs and shoots, and a second
 * layer of weight 0 that moves the same arm. Track values are added to the arm's rest position and
 * rotation, which the expected numbers rely on.
 */
#include "engine/animation/animator.h"

#include "support/driven_test.h"
#include "support/probe.h"

namespace cinder {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  // The members below are initialised from `rig`, so it must stay declared first.
  Object& rig = Make(R"({"children": [{"name": "Arm", "position": [1, 0], "rotation": 10}], "Animator": {"controller": {
      "parameters": {"Running": 0, "Pace": 1}, "triggers": ["Shoot"],
      "layers": [
        {"states": [{"name": "Idle"},
                    {"name": "Run", "speedParameter": "Pace", "clip": {"loop": true,
                     "tracks": {"Arm": {"rotation": [[0, 0], [1, 40]]}}, "events": [{"time": 0, "name": "step"}]}},
                    {"name": "Shoot", "clip": {"duration": 0.5, "events": [{"time": 0.25, "name": "bang"}]}}],
         "transitions": [{"to": "Shoot", "trigger": "Shoot"}, {"from": ["Shoot"], "to": "Idle", "atEnd": true},
                         {"from": ["Idle"], "to": "Run", "when": {"Running": 1}}]},
        {"weight": 0, "states": [{"name": "Reach", "clip": {"tracks": {"Arm": {"x": 2}}}}]}]}}})");
  Animator& animator = *rig.Get<Animator>();
  Object& arm = *rig.Find("Arm");
  Probe& probe = rig.Add<Probe>();
};

TEST_F(AnimatorTest, ALoopPlaysAtItsPaceOverTheRestPose) {
  animator.SetBool("Running", true);
  animator.SetFloat("Pace", 2);
  player->Wait(1.25F);
  // At twice the pace, 1.25 seconds play 2.5 rounds of the one-second clip. Half a round turns the
  // arm by 20, on top of its resting 10.
  EXPECT_NEAR(arm.LocalRotation(), 30, 0.01);
  // Once at the start and once at each of the two loops.
  EXPECT_EQ(probe.Count("step"), 3);
}

TEST_F(AnimatorTest, ATriggerPlaysItsClipOnce) {
  animator.SetTrigger("Shoot");
  player->Wait(0.4F);
  EXPECT_EQ(animator.StateName(), "Shoot");
  player->Wait(2);
  // The clip lasts 0.5 seconds, so it was still playing at 0.4 and has since left through its
  // `atEnd` transition.
  EXPECT_EQ(animator.StateName(), "Idle");
  EXPECT_EQ(probe.Count("bang"), 1);
}

TEST_F(AnimatorTest, ALayerOverridesByItsWeightOnlyWhatItMoves) {
  animator.SetBool("Running", true);
  animator.SetLayerWeight(1, 0.5F);
  player->Wait(0.5F);
  // At full weight the arm would move from 1 to 3, and half the weight takes it to 2. The second
  // layer has no rotation track, so the run's 20 over the resting 10 stays whole.
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 2);
  EXPECT_NEAR(arm.LocalRotation(), 30, 0.01);
}

TEST_F(AnimatorTest, APieceThatIsGoneIsLeftAloneAndSoIsWhatTakesItsPlace) {
  animator.SetBool("Running", true);
  player->Wait(0.25F);
  arm.Destroy();
  player->Frame();
  // Freed memory is handed out again at once, most often to the next thing of the same size.
  std::vector<Ref<Object>> newcomers;
  // Eight tries make it likely that one lands in the arm's old memory, where a stale pointer would
  // turn it.
  for (int i = 0; i < 8; ++i) newcomers.emplace_back(Object::Create("Newcomer", &rig));
  player->Wait(0.5F);
  for (const Ref<Object>& newcomer : newcomers) EXPECT_EQ(newcomer->LocalRotation(), 0);
}

TEST_F(AnimatorTest, APieceIsTheSameWhetherOrNotAClipCanDoWithoutIt) {
  // The question mark lets a clip do without a piece: `Smoke` does not exist, yet nothing fails.
  // `Flash?` and `Flash` must still drive the same object.
  const Object& gun = Make(R"({"children": [{"name": "Flash"}], "Animator": {"controller": {"triggers": ["Shoot"],
      "layers": [{"states": [{"name": "Idle", "clip": {"tracks": {"Flash?": {"scale": 0}, "Smoke?": {"x": 1}}}},
                             {"name": "Shoot", "clip": {"tracks": {"Flash": {"scale": 2}}}}],
                  "transitions": [{"to": "Shoot", "trigger": "Shoot", "blend": 0}]}]}}})");
  EXPECT_EQ(gun.Find("Flash")->LocalScale().x, 0);
  gun.Get<Animator>()->SetTrigger("Shoot");
  // With a blend of 0, a single frame completes the change.
  player->Frame();
  EXPECT_EQ(gun.Find("Flash")->LocalScale().x, 2);
}

}  // namespace
}  // namespace cinder
