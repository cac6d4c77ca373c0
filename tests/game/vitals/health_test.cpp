/*
 * Checks how damage, healing and a changed maximum move health and shield, what is announced, and
 * what the bars show. The fixture writes the events of one HealthComponent into a list in the
 * order they are raised, so a test can compare the whole sequence, including events that must not
 * appear. Begin resets the component and empties the list before a scenario. Later tests build
 * their own train bar, boss popup and plain counter.
 */
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "game/vitals/boss_health_popup.h"
#include "game/vitals/health_bars.h"
#include "game/vitals/health_component.h"
#include "game/vitals/health_system.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;

// The members depend on their order: health and bar are taken from owner, so owner must be
// declared first. All of them, heard included, are ready before the constructor body subscribes
// the callbacks that use them.
class Health : public EngineTest {
 protected:
  Health() {
    health.OnShieldChanged.Subscribe(health,
                                     [this](float now, float) { heard.push_back(fmt::format("shield {}", now)); });
    health.OnHealthChanged.Subscribe(health,
                                     [this](float now, float) { heard.push_back(fmt::format("health {}", now)); });
    health.OnDeath.Subscribe(health, [this] { heard.emplace_back("death"); });
  }
  void Begin(float maxHealth, float shield) {
    health.InitializeHealth(maxHealth, shield);
    // Whatever the setup itself raises is dropped, so a test sees just the events it causes.
    heard.clear();
  }

  // A full bar is 2 wide, so its width is twice the share of health left.
  Object& owner = Make(R"({"HealthComponent": {"healthBar": "Bar"}, "children": [
      {"name": "Bar", "SpriteRenderer": {"sprite": "enemies/health_bar/fill"},
       "EnemyHealthBar": {"healthBarRenderer": ".", "fullWidth": 2}}]})");
  HealthComponent& health = *owner.Get<HealthComponent>();
  Object& bar = *owner.Find("Bar");
  std::vector<std::string> heard;
};

TEST_F(Health, TheShieldTakesAHitFirstAndTheBarShowsOnlyAWound) {
  struct Case {
    float shield;
    float damage;
    std::vector<std::string> events;
    bool barShown;
  };
  // With 50 shield, 80 damage empties the shield and the other 30 go to health, leaving 70. Health
  // stops at 0 when 150 hits 100, and the bar hides on death. Damage of zero or less does nothing
  // and raises no event. Since one case ends in death, Begin must also bring the component back to
  // life for the next.
  for (const Case& hit : {Case{50, 30, {"shield 20"}, false}, Case{50, 80, {"shield 0", "health 70"}, true},
                          Case{0, 150, {"health 0", "death"}, false}, Case{0, 0, {}, false}, Case{0, -5, {}, false}}) {
    Begin(100, hit.shield);
    health.TakeDamage(hit.damage);
    EXPECT_EQ(heard, hit.events) << hit.damage;
    EXPECT_EQ(bar.IsActive(), hit.barShown) << hit.damage;
  }
}

TEST_F(Health, RestoringStopsAtTheMaximumAndSettingNeverKills) {
  Begin(100, 0);
  // Nothing can be restored at full health: the call returns false and raises no event.
  EXPECT_FALSE(health.RestoreHealth(10));
  health.TakeDamage(25);
  // 75 of 100 on a bar 2 wide gives 1.5.
  EXPECT_FLOAT_EQ(bar.Get<SpriteRenderer>()->Size().x, 1.5F);
  // 75 + 50 is capped at 100, and a heal used in part still counts as a success.
  EXPECT_TRUE(health.RestoreHealth(50));
  // A negative value is raised to 0 and announced as health, but unlike damage it raises no death.
  health.SetHealth(-5);
  EXPECT_THAT(heard, ElementsAre("health 75", "health 100", "health 0"));
}

TEST_F(Health, ANewMaximumMovesTheHealthWithItAndEmptiesTheShield) {
  Begin(325, 60);
  health.SetHealth(250);
  // Health moves by the same amount as the maximum, so the wound of 75 stays: 250 + 75 = 325, and
  // after the drop by 100 it is 225. The shield is emptied and its limit becomes the new maximum.
  health.UpdateMaxHealth(400);
  EXPECT_EQ(health.CurrentHealth(), 325);
  EXPECT_EQ(health.CurrentShield(), 0);
  EXPECT_EQ(health.MaxShield(), 400);
  health.UpdateMaxHealth(300);
  EXPECT_EQ(health.CurrentHealth(), 225);
}

TEST_F(Health, LiftingSupportItemsNeitherKillsNorHeals) {
  Begin(425, 0);
  health.TakeDamage(415);
  // Health is 425 - 415 = 10. Lowering the maximum to 385 would leave 10 - 40 = -30, so 1 is shown
  // instead and the shortfall is remembered. Were it forgotten, going back to 425 would give more
  // than the 10 there were before.
  for (const float maximum : {385.F, 325.F, 365.F}) {
    health.UpdateMaxHealth(maximum);
    EXPECT_EQ(health.CurrentHealth(), 1) << maximum;
  }
  health.UpdateMaxHealth(425);
  EXPECT_EQ(health.CurrentHealth(), 10);
  EXPECT_THAT(heard, testing::Not(testing::Contains("death")));
}

TEST_F(Health, AHealWhileASupportItemIsLiftedGivesWhatItWouldHaveGivenWithTheItemInPlace) {
  // Both start at 5 of 300. With the maximum at 200 the first would stand at -95, shown as 1.
  // Healing 10 gives -85, and 100 more makes 15, the same as the twin. The heal of 400 meets the
  // cap on both sides: 200, then 300.
  for (const float heal : {10.F, 250.F, 400.F}) {
    auto& twin = *Make(R"({"HealthComponent": {}})").Get<HealthComponent>();
    for (HealthComponent* each : {&health, &twin}) {
      each->InitializeHealth(300, 0);
      each->TakeDamage(295);
    }
    health.UpdateMaxHealth(200);
    health.RestoreHealth(heal);
    health.UpdateMaxHealth(300);
    twin.RestoreHealth(heal);
    EXPECT_EQ(health.CurrentHealth(), twin.CurrentHealth()) << heal;
  }
}

TEST_F(Health, ANewMaximumDoesNotReviveAndARepairedTrainOwesNothing) {
  Begin(365, 0);
  health.TakeDamage(355);
  health.UpdateMaxHealth(325);
  // Health is held at 1 while 30 are owed, so a single point kills. The later rise of the maximum
  // must not turn a dead train into a living one.
  health.TakeDamage(1);
  health.UpdateMaxHealth(400);
  EXPECT_EQ(health.CurrentHealth(), 0);
  // A full repair also clears what was owed, otherwise the step to 440 would fall short of full
  // health.
  health.RestoreFullHealth();
  health.UpdateMaxHealth(440);
  EXPECT_EQ(health.CurrentHealth(), 440);
}

TEST_F(Health, TheTrainsBarDrainsALossLateAndEachHitRestartsTheWait) {
  Object& bars = Make(R"({"extends": "vitals/bars/train", "HealthComponent": {"healthBar": "."}})");
  auto& train = *bars.Get<HealthComponent>();
  const Slider& lagging = *bars.Find("Damage")->Get<Slider>();
  train.InitializeHealth(100, 0);
  // 79.5 is left and the label drops the fraction.
  train.TakeDamage(20.5F);
  EXPECT_EQ(bars.Find("HealthText")->Get<Label>()->Text(), "79");
  player->Wait(0.6F);
  train.TakeDamage(9.5F);
  player->Wait(0.6F);
  // By now 1.2 s have passed since the first hit but 0.6 s since the second. The bar has not
  // moved, so the second hit began the wait anew. At 1.3 s after it, the bar has drained both
  // losses together, down to 70.
  EXPECT_EQ(lagging.GetValue(), 100);
  player->Wait(0.7F);
  EXPECT_EQ(lagging.GetValue(), 70);
  // A heal lifts the lagging bar at once, with no wait.
  train.RestoreHealth(20);
  EXPECT_EQ(lagging.GetValue(), 90);
}

TEST_F(Health, ABossBarStaysWhenAPopupAboveItCloses) {
  auto& popup = *Make("vitals/bars/boss").Get<BossHealthPopup>();
  const Object& bossBar = popup.GetObject().GetInChildren<BossHealthBar>()->GetObject();
  popup.Activate();
  EXPECT_FALSE(bossBar.IsActive());
  // The first Activate hides the bar. Once the bar has been shown, activating the popup again must
  // leave it visible.
  popup.Health().ShowHealthBar();
  popup.Activate();
  EXPECT_TRUE(bossBar.IsActive());
}

TEST_F(Health, ThePlainCounterAnnouncesEveryDeadlyHit) {
  HealthSystem counter(10);
  int deaths = 0;
  counter.OnDeath.Subscribe(health, [&deaths] { ++deaths; });
  // Of 10 points, 9 leave 1, the next hit kills, and the one after it announces death again, which
  // makes 2. After the reset, 9 leave 1 once more and add nothing.
  for (const int damage : {9, 1, 1}) counter.TakeDamage(damage);
  counter.ResetHealth();
  counter.TakeDamage(9);
  EXPECT_EQ(deaths, 2);
}

}  // namespace
}  // namespace cinder
