/*
 * Checks the scrolling backdrop and the night stars. The fixture builds a controller with a fixed
 * sky, one repeating layer of two copies and a particle system. The tests move the layers by hand
 * or raise the night event, then read the positions and particles.
 */
#include "game/levels/parallax.h"

#include "engine/render/drawables/particle_system.h"
#include "game/levels/level_controller.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

class Parallax : public EngineTest {
 protected:
  Parallax() {
    root = Make(R"({
      "ParallaxController": {"starsParticle": "Stars", "layers": [
        {"layerType": "Static", "staticTransform": "Sky", "offset": [1, 2]},
        {"layerType": "Repeating", "staticTransform": "Hills", "sprite1": "A", "sprite2": "B", "parallaxFactor": 0.5}
      ]},
      "children": [
        {"name": "Sky"},
        {"name": "Stars", "ParticleSystem": {"playOnEnable": false, "looping": true, "rate": 30,
                                             "sprites": ["scenery/night/star"]}},
        {"name": "Hills", "children": [
          {"name": "A", "position": [0, 3], "SpriteRenderer": {"sprite": "meadow/backdrop/far", "size": [10, 1]}},
          {"name": "B"}
        ]}
      ]
    })");
    controller = root->Get<ParallaxController>();
  }

  Ref<Object> root;
  Ref<ParallaxController> controller;
};

TEST_F(Parallax, TheTwoCopiesLeapFrogInEitherDirectionWhileTheSkyKeepsItsPlace) {
  struct Case {
    float moved, first, second;
  };
  // The layer scrolls at half speed, and a copy that falls behind jumps by both widths, 20. Moving
  // 30 puts A at 15 - 20 = -5 and B at 5; moving -26 puts A at -13 + 20 = 7 and B at -3.
  for (const Case& step : {Case{0, 0, -10}, {8, 4, -6}, {30, -5, 5}, {-6, -3, 7}, {-26, 7, -3}}) {
    SCOPED_TRACE(step.moved);
    controller->Initialize({0, 0});
    controller->UpdateParallax(step.moved, {step.moved, 1});
    EXPECT_EQ(root->Find("A")->LocalPosition(), Vec2(step.first, 3));
    EXPECT_EQ(root->Find("B")->LocalPosition().x, step.second);
    EXPECT_EQ(root->Find("Hills")->Position(), Vec2(step.moved, 1));
    EXPECT_EQ(root->Find("Sky")->Position(), Vec2(step.moved + 1, 3));
  }
}

TEST_F(Parallax, ALayerWithNothingToMeasureIsReportedAndStaysUnscrolled) {
  // B has no sprite, so as the first copy it gives no width to scroll by. Initialize reports this
  // once, and the update must then leave the copy at its place.
  ParallaxLayer layer{.layerType = LayerType::Repeating, .sprite1 = root->Find("B"), .sprite2 = root->Find("A")};
  layer.Initialize({0, 0});
  layer.UpdateLayer(3, {3, 0});
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_EQ(layer.sprite1->LocalPosition(), Vec2(0, 0));
}

TEST_F(Parallax, StarsComeOutAtNightAndAreGoneAtOnceByDay) {
  const auto& stars = *root->GetInChildren<ParticleSystem>();
  LevelController::OnNightModeChanged.Raise(true);
  player->Wait(0.5F);
  EXPECT_GT(stars.ParticleCount(), 0);
  LevelController::OnNightModeChanged.Raise(false);
  // No frame passes between the event and this check, so the particles have to be cleared at once
  // and not left to fade.
  EXPECT_EQ(stars.ParticleCount(), 0);
  EXPECT_FALSE(stars.IsEmitting());
}

}  // namespace
}  // namespace cinder
