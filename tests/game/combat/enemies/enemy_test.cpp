/*
 * Prepares the fight that the enemy tests share and puts enemies into it. Begin sets a fresh
 * stage, fills the train's health, hangs the waking trigger on the train's moving target and
 * replaces the flat floor with an edge along the given points. Level then adds one template under
 * an EnemyManager and lets a frame pass. Begin must come first, as Level relies on the stage it
 * leaves.
 */
#include "game/combat/enemies/enemy_test.h"

#include "engine/physics/collider.h"
#include "game/combat/enemies/enemy_activation_trigger.h"
#include "game/core/popups/ui_factory.h"
#include "game/train/player_experience_controller.h"
#include "game/train/train_path.h"

namespace cinder {
namespace {

constexpr std::string_view Popups = R"({"Canvas": {},
  "UIFactory": {"canvasParents": {"INTERACT": "."}, "_uiPrefabs": "app/popups/templates"}})";

constexpr std::string_view View = R"({"Camera": {"enabled": false, "orthographicSize": 12.5}, "position": [2.75, 4.5],
  "extends": "enemies/parts/activation_trigger", "params": {"camera": "."}})";

}  // namespace

void EnemyTest::Begin(int framesPerSecond, const std::vector<Vec2>& ground) {
  SetStage(framesPerSecond);
  Train().Health().InitializeHealth(FullHealth, 0);
  Make(Popups).Get<UIFactory>()->Initialize();

  auto& trigger = *Make(View, &Train().GetMovingTargetTransform()).Get<EnemyActivationTrigger>();
  trigger.Initialize();
  trigger.EnableTrigger();

  TrainPath& path = *Scene::Get().FindFirst<TrainPath>();
  Object& floor = *path.GetObject().Parent()->Find("Ground");
  floor.Get<BoxCollider>()->SetEnabled(false);
  floor.Add<EdgeCollider>().SetPoints(ground);
  // The path starts at the first point right of 0, so the train is not sent backwards. Of {-20,
  // 0}, {5, 0} and {25, 4}, the last two remain. Ground without such a point would give an empty
  // path.
  path.SetWaypoints({std::ranges::find_if(ground, [](Vec2 point) { return point.x > 0; }), ground.end()});
}

Object& EnemyTest::Level(std::string_view id, Vec2 position, std::string_view params) {
  Object& level = Make(fmt::format(
      R"({{"EnemyManager": {{}}, "children": [{{"extends": "enemies/{}", "position": [{}, {}], "params": {}}}]}})", id,
      position.x, position.y, params));
  player->Frame();
  return level;
}

float EnemyTest::Experience() { return Train().ExperienceController().CurrentXP(); }

}  // namespace cinder
