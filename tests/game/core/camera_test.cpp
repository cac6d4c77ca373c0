/*
 * Checks how the view size adapts to the screen's shape and how the game camera follows the train.
 * The scaling rules are computed without a scene; the controller runs in a small one with a
 * garage, a camera and a train.
 */
#include "engine/render/camera.h"

#include "game/core/camera/camera_controller.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

TEST(CameraScaling, EachRuleFitsATallAndAWideScreenInItsOwnWay) {
  struct Case {
    WorkingMode mode;
    float tall;  // at 9:20
    float wide;  // at 3:4
  };
  using enum WorkingMode;
  // The base is size 10 at 9:16, or 0.5625. Keeping the width on the tall screen takes 10 * 0.5625
  // / 0.45 = 12.5, and on the wide one 7.5. MatchWidthOrHeight is the geometric mean of both
  // rules, sqrt(10 * 12.5) = 11.18, and Expand the larger of them. Shrink stops at 8 on the wide
  // screen, above the 7.5 of ConstantWidth.
  for (const Case& c : {Case{ConstantHeight, 10, 10}, Case{ConstantWidth, 12.5F, 7.5F},
                        Case{MatchWidthOrHeight, 11.18F, 8.66F}, Case{Expand, 12.5F, 10}, Case{Shrink, 10, 8}}) {
    const CameraScaling scaling{.scalingMode = c.mode};
    EXPECT_NEAR(scaling.ScaledSize(10, 0.5625F), 10, 0.01F) << NameOf(c.mode);
    EXPECT_NEAR(scaling.ScaledSize(10, 0.45F), c.tall, 0.01F) << NameOf(c.mode);
    EXPECT_NEAR(scaling.ScaledSize(10, 0.75F), c.wide, 0.01F) << NameOf(c.mode);
  }
}

class GameCamera : public EngineTest {
 protected:
  // Members are initialized before this body runs, so the controller is already bound to the scene
  // built below.
  GameCamera() { controller.Initialize(); }

  CameraController& controller = *Make(R"({"children": [
    {"name": "Garage", "position": [-100, 0]},
    {"Camera": {}, "CameraController": {"_mainCamera": ".", "garageTransform": "Garage"}}
  ]})")
                                      .GetInChildren<CameraController>();
  Object& train = Object::Create("Train");
};

TEST_F(GameCamera, FollowsTheTrainSmoothlyButNeverLeftOfTheLevelsStart) {
  controller.SwitchToFollowInRaid(train, 0);
  train.SetPosition({10, 2});
  player->Frame();
  // After one frame the camera must have left 2.75 but not be near its goal of 12.75, which is the
  // train's 10 plus an offset of 2.75.
  EXPECT_THAT(controller.Position().x, testing::AllOf(testing::Gt(2.75F), testing::Lt(5)));
  player->Wait(2);
  EXPECT_LT(Distance(controller.Position(), {12.75F, 6.5F}), 0.01F);

  train.SetPosition({-8, 0});
  player->Wait(2);
  // Following the train to -8 would put the camera at -5.25; it stops at the start of the level,
  // 0, plus the offset.
  EXPECT_NEAR(controller.Position().x, 2.75F, 0.01F);

  // The limit on the left must not hold here, since the garage lies at -100.
  controller.TeleportToGarage();
  player->Wait(1);
  EXPECT_LT(Distance(CameraController::ScreenToWorld({360, 720}), {-100, 3.5F}), 0.01F);
}

TEST_F(GameCamera, RefitsWhenTheScreenChangesShape) {
  controller.SwitchToFollowInRaid(train, 0);
  // This is 9:20. The controller is not told of the change and has to notice it within the next
  // frame.
  Screen::Get().Resize({1080, 2400});
  player->Frame();
  EXPECT_NEAR(CameraController::MainCamera()->OrthographicSize(), 13.98F, 0.01F);
}

}  // namespace
}  // namespace cinder
