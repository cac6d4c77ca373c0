// What a frame of the engine costs with nothing drawn.

#include <benchmark/benchmark.h>

#include "engine/content/json.h"
#include "playtest/driver.h"

namespace cinder {
namespace {

struct Drifter : Component {
  void OnUpdate(Seconds deltaTime) override {
    // A phase of 5 leaves 1 and moves right, one of 7 leaves 3 and moves left: two seconds each
    // way at 5 units a second, so the object swings about one place.
    phase += deltaTime;
    GetObject().Translate({(std::fmod(phase, 4.F) < 2 ? 5 : -5) * deltaTime, 0});
  }
  float phase = 0;
};

Driver::Options EmptyScene() {
  Driver::Options options;
  options.boot = false;
  return options;
}

void FillScene(int updating, int tweens, int triggers) {
  // The fixed seed repeats the same layout in each run.
  Random random(1);
  for (int i = 0; i < updating; ++i) Object::Create("drifter").Add<Drifter>();
  for (int i = 0; i < tweens; ++i) TweenLocalX(Object::Create("swing"), 1, 1).SetLoops(Tween::Forever, LoopMode::Yoyo);
  const Template& bullet =
      Content::Get().LoadTemplate(ParseJson(R"({"layer": "PlayerBullet", "CircleCollider": {"isTrigger": true}})"));
  const Template& target =
      Content::Get().LoadTemplate(ParseJson(R"({"layer": "Enemy", "BoxCollider": {"isTrigger": true}})"));
  // Even indices become bullets and odd ones targets, so 300 triggers are 150 of each. Their
  // random phases make them turn at different times.
  for (int i = 0; i < triggers; ++i) {
    Instantiate(i % 2 == 0 ? bullet : target, nullptr, random.InsideUnitCircle() * 15.F).Add<Drifter>().phase =
        random.Range(0.F, 4.F);
  }
}

/// The argument is how many inactive objects lie about as well; it should make no difference.
void BusyFrame(benchmark::State& state) {
  Driver driver(EmptyScene());
  // The triggers carry a Drifter too, so 2300 of them are active.
  FillScene(2000, 300, 300);
  for (int i = 0; i < state.range(0); ++i) Object::Create("asleep").Add<Drifter>().GetObject().SetActive(false);
  for ([[maybe_unused]] auto iteration : state) driver.Frame();
}
BENCHMARK(BusyFrame)->Arg(0)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cinder
