/*
 * Plays the visuals of a hit in a driven game: sprite flashes, rising damage numbers, pooled
 * effects and outlines. A test builds its objects from inline JSON or a named template, triggers
 * an effect, lets time pass through player->Wait or player->Frame, then reads back colour, text,
 * position or the count of active children. The pools hold their numbers and effects as children,
 * so that count tells what is showing. Both pool managers must be initialized before anything is
 * shown, and the effect pools also need InitializePools.
 */
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/drawables/world_text.h"
#include "game/vitals/feedback/damage_text_pool_manager.h"
#include "game/vitals/feedback/effect_pool_manager.h"
#include "game/vitals/feedback/hit_effect.h"
#include "game/vitals/feedback/outline_creator.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

using Feedback = EngineTest;

// Looks at direct children alone. A number or effect that has finished stays in its pool as an
// inactive child, so the total number of children would not tell what is on screen.
size_t ActiveChildren(const Object& parent) { return std::ranges::count_if(parent.Children(), &Object::IsActive); }

TEST_F(Feedback, RapidHitsKeepASpriteRedAndAFireDeathLeavesItBlack) {
  Object& victim = Make(R"({"HitEffect": {"hitEffectConfig": {}}, "children": [{"SpriteRenderer": {}}]})");
  auto& effect = *victim.Get<HitEffect>();
  const auto& sprite = *victim.GetInChildren<SpriteRenderer>();
  // The hits come 0.05 s apart, before a flash is over, so an earlier flash that ended on its own
  // schedule would turn the sprite white in the middle of the series. After the last hit 0.05 +
  // 0.1 = 0.15 s pass, by which time the colour must be back.
  for (int hit = 0; hit < 5; ++hit) {
    effect.PlayHitEffect();
    player->Wait(0.05F);
    EXPECT_EQ(sprite.GetColor(), Color::Red);
  }
  player->Wait(0.1F);
  EXPECT_EQ(sprite.GetColor(), Color::White);

  effect.PlayHitEffect();
  // Starts while the flash is still running. Half a second is long enough for that flash to have
  // ended, so black shows that its end did not put white back over the burnt sprite.
  effect.PlayFlameDeathEffect();
  player->Wait(0.5F);
  EXPECT_EQ(sprite.GetColor(), Color::Black);
}

TEST_F(Feedback, AHitFlashesAgainOnceTheLastFlashHasEndedOrBeenCutShort) {
  Object& victim = Make(R"({"HitEffect": {"hitEffectConfig": {}}, "children": [{"SpriteRenderer": {}}]})");
  auto& effect = *victim.Get<HitEffect>();
  const auto& sprite = *victim.GetInChildren<SpriteRenderer>();
  effect.PlayHitEffect();
  player->Wait(0.5F);
  ASSERT_EQ(sprite.GetColor(), Color::White);
  effect.PlayHitEffect();
  EXPECT_EQ(sprite.GetColor(), Color::Red);

  victim.SetActive(false);  // ends the flash's routine with it
  victim.SetActive(true);
  // No routine is left to restore the colour, so switching the object off and on must do it. The
  // hit that follows shows that the interrupted flash is not still taken to be running, which
  // would block new ones.
  EXPECT_EQ(sprite.GetColor(), Color::White);
  effect.PlayHitEffect();
  EXPECT_EQ(sprite.GetColor(), Color::Red);
  player->Wait(0.5F);
  EXPECT_EQ(sprite.GetColor(), Color::White);

  effect.PlayFlameDeathEffect();
  // Burning does not shut out later hits: the flash takes over from the black at once.
  effect.PlayHitEffect();
  EXPECT_EQ(sprite.GetColor(), Color::Red);
}

TEST_F(Feedback, TheRingOfNumbersReusesTheOldestAndEachHidesItself) {
  Object& ring = Make("vitals/pools/numbers");
  ring.Get<DamageTextPoolManager>()->Initialize();
  const Object& first = *ring.Children().front();
  // The fraction is dropped, not rounded: 12.9 is shown as "12".
  DamageTextPoolManager::Show(12.9F, {0, 0}, DamageTextType::Damage);
  player->Wait(0.3F);
  EXPECT_EQ(first.Get<WorldText>()->Text(), "12");
  EXPECT_GT(first.Position().y, 1.2F);

  // The ring has 25 numbers and the 12 already took the first. Hits 1 to 24 take the rest, and hit
  // 25 comes round to the first again, which must then carry the new text, place and colour and
  // the starting scale of 0.5.
  for (int hit = 0; hit < 25; ++hit) DamageTextPoolManager::Show(40, {50, 0}, DamageTextType::Critical);
  EXPECT_EQ(ActiveChildren(ring), 25);
  EXPECT_EQ(first.Get<WorldText>()->Text(), "40");
  EXPECT_NE(first.Get<WorldText>()->GetColor(), Color::White);
  EXPECT_EQ(first.Position().x, 50);
  EXPECT_EQ(first.LocalScale().x, 0.5F);
  player->Wait(1);
  EXPECT_EQ(ActiveChildren(ring), 0);

  // A cleared pool hands out null instead of making a new number.
  DamageTextPoolManager::Instance->ClearPool();
  EXPECT_EQ(DamageTextPoolManager::Instance->GetDamageText(), nullptr);
}

TEST_F(Feedback, ANumberTakenAgainInTheFrameThatShowedItShowsTheLaterHitFromItsStart) {
  Object& ring = Make("vitals/pools/numbers");
  ring.Get<DamageTextPoolManager>()->Initialize();
  const Object& first = *ring.Children().front();
  // No frame passes between these calls. Hits 1 to 25 fill the ring, hit 26 takes the first number
  // back and hit 27 the second, so the first one must read 26 and stand at x = 26.
  for (int hit = 1; hit <= 27; ++hit)
    DamageTextPoolManager::Show(static_cast<float>(hit), {hit, 0}, DamageTextType::Damage);
  EXPECT_EQ(ActiveChildren(ring), 25);
  EXPECT_EQ(first.Get<WorldText>()->Text(), "26");
  EXPECT_EQ(first.Position().x, 26);
  EXPECT_EQ(first.LocalScale().x, 0.5F);

  player->Frame();
  EXPECT_GT(first.Position().y, 0) << "it rises from the frame after";
  // The numbers that were taken twice must still hide themselves, although their first showing was
  // cut off.
  player->Wait(1);
  EXPECT_EQ(ActiveChildren(ring), 0);
}

TEST_F(Feedback, NumbersOfAHailOfHitsNeverCoverOneAnother) {
  Object& ring = Make("vitals/pools/numbers");
  ring.Get<DamageTextPoolManager>()->Initialize();
  const auto shown = [&] {
    std::vector<Rect> bounds;
    for (const Object* number : ring.Children()) {
      if (number->IsActive()) bounds.push_back(number->Get<WorldText>()->Bounds());
    }
    return bounds;
  };

  // Stands 40 units from the crowd, so nothing should push it aside. Up to frame 10 the crowd asks
  // for 11 + 6 + 2 = 19 numbers, which with this one makes 20 of the 25, so the ring has not yet
  // come round to it when its height is read.
  DamageTextPoolManager::Show(5, {-40, 0}, DamageTextType::Damage);
  const Object& loner = *ring.Children().front();
  float lonerHeight = 0;
  // Hits fall during the first 60 frames, 60 + 30 + 9 = 99 in all, so the ring of 25 is reused
  // several times over. The remaining 40 frames let the last numbers disappear.
  for (int frame = 0; frame < 100; ++frame) {
    // Three guns on one soldier, and now and then a critical hit.
    if (frame < 60) {
      DamageTextPoolManager::Show(31, {0, 0}, DamageTextType::Damage);
      if (frame % 2 == 0) DamageTextPoolManager::Show(14, {0.2F, 0.1F}, DamageTextType::Damage);
      if (frame % 7 == 0) DamageTextPoolManager::Show(312, {-0.1F, 0}, DamageTextType::Critical);
    }
    player->Frame();
    if (frame == 10) lonerHeight = loner.Position().y;
    const std::vector<Rect> bounds = shown();
    // Compares each pair once, after every frame, since two numbers might cross for a moment and
    // be apart again at the end.
    for (size_t a = 0; a < bounds.size(); ++a) {
      for (size_t b = a + 1; b < bounds.size(); ++b) ASSERT_FALSE(bounds[a].Overlaps(bounds[b])) << "frame " << frame;
    }
  }
  EXPECT_TRUE(shown().empty());
  // Far from the others, a number keeps its own path.
  EXPECT_GT(lonerHeight, 1.2F);
  EXPECT_LT(lonerHeight, 3.3F);
}

TEST_F(Feedback, AnEffectPoolGrowsAndShrinksBackAroundWhatIsStillPlaying) {
  Object& pools = Make(R"({"EffectPoolManager": {"effectPools": [
      {"poolName": "Puff", "prefab": {}, "initialPoolSize": 10}, {"poolName": "Empty"}]}})");
  auto& effects = *pools.Get<EffectPoolManager>();
  effects.Initialize();
  effects.InitializePools();
  // Fourteen at once from a pool of ten: it must grow by four and not take back an effect that is
  // still active.
  for (int i = 0; i < 14; ++i) effects.PlayEffect("Puff", {i, 0});
  ASSERT_EQ(ActiveChildren(pools), 14);
  // The last child stays active while the others stop. Shrinking from 14 to 10 must therefore pick
  // four idle ones and not just cut the end off the list. The Ref can be asked afterwards whether
  // its object still lives.
  const Ref<Object> last = pools.Children().back();
  for (Object* effect : pools.Children()) effect->SetActive(effect == last);

  effects.ClearToInitialPoolSize();
  player->Frame();
  EXPECT_EQ(pools.Children().size(), 10);
  EXPECT_TRUE(last.IsAlive());

  effects.ClearPools();
  // A cleared pool still makes a new effect from its prefab. "Empty" has no prefab and gives null,
  // as does "puff", because names are matched with their case; the unknown name is also logged.
  EXPECT_NE(effects.GetEffect("Puff"), nullptr);
  EXPECT_EQ(effects.GetEffect("Empty"), nullptr);
  EXPECT_EQ(effects.GetEffect("puff"), nullptr);
  EXPECT_TRUE(Logged("Пул с именем \"puff\" не найден."));
}

TEST_F(Feedback, EveryEffectOfTheGameFreesItself) {
  Object& pools = Make("vitals/pools/effects");
  pools.Get<EffectPoolManager>()->Initialize();
  EffectPoolManager::Instance->InitializePools();
  for (const char* name : {"BulletHit", "GrenadeExplosion", "RocketExplosion", "SmokeExplosion0", "Explosion",
                           "ImpactShine", "ImpactShineSecond"}) {
    EffectPoolManager::Play(name, {0, 0});
    EXPECT_EQ(ActiveChildren(pools), 1) << name;
    // Stops the test if an effect lingers, because the next one expects to be the single active
    // child.
    ASSERT_TRUE(player->WaitUntil([&] { return ActiveChildren(pools) == 0; }, 4)) << name;
  }
}

TEST_F(Feedback, AnOutlineIsMadeOnceAndNeedsASprite) {
  Object& item = Make(
      R"({"OutlineCreator": {"outlineSprite": "enemies/structures/crate", "outlineMaterial": "engine/materials/outline"}})");
  auto& outline = *item.Get<OutlineCreator>();
  outline.CreateOutline();
  outline.CreateOutline();
  EXPECT_EQ(ActiveChildren(item), 1);
  outline.ClearOutline();
  // Clearing when no outline is left must be harmless, just as a second CreateOutline must not add
  // another.
  outline.ClearOutline();
  EXPECT_EQ(ActiveChildren(item), 0);

  // Without a sprite the call reports exactly one error, which names the field that has to be set.
  Make(R"({"OutlineCreator": {}})").Get<OutlineCreator>()->CreateOutline();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("_outlineSprite")));
}

}  // namespace
}  // namespace cinder
