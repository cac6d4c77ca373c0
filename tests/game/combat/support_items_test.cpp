/*
 * Checks the items that heal, shield or strengthen others, and the cards that change them.
 * Regeneration is tested by placing an item with a chosen strength, opening fire and measuring the
 * first change in the train's health and shield. Maximum health and the effects on neighbours are
 * read directly from the stats, mostly as a factor over the base value. Grid positions matter in
 * the neighbour tests, since the effects depend on which items lie side by side.
 */
#include "game/cards/card_manager.h"
#include "game/vitals/health_component.h"
#include "support/fight_test.h"

namespace cinder {
namespace {

using enum CardEffectType;

class Support : public FightTest {
 protected:
  Support() { SetStage(); }

  static HealthComponent& Health() { return Train().Health(); }
  /// With `regen` for each kind of regeneration that it has.
  static ActiveItemBase& PlaceWithRegen(ItemType type, float regen) {
    ActiveItemBase& item = Place(type);
    for (const StatType kind : {StatType::HealthRegen, StatType::ArmorRegen}) {
      // An item may have one kind of regeneration and lack the other; FindStat gives null for the
      // missing one, which is skipped.
      if (Stat* stat = item.FindStat(kind)) stat->SetBaseValue(regen);
    }
    return item;
  }
  /// What the next action adds to the health and to the shield.
  Vec2 NextGain() {
    const auto now = [] { return Vec2{Health().CurrentHealth(), Health().CurrentShield()}; };
    const Vec2 before = now();
    // If nothing changes within 6 the wait just ends and the difference is (0, 0). The case of a
    // jug on an unhurt train relies on that.
    player->WaitUntil([&] { return now() != before; }, 6);
    return now() - before;
  }
  /// A card that doubles the health of one kind of item.
  static const CardConfig& HealthCard(ItemType type) {
    // The name serves as content file, card id and target item at once. The doubled braces below
    // are literal braces to fmt, and {0} is where the name goes.
    const std::string name = NameOf(type);
    Content::Get().AddFile(name,
                           fmt::format(R"({{"card": {{"type": "CardConfig", "id": "{0}", "category": "ItemSpecific",
      "targetItemType": "{0}", "statModifiers": [{{"StatType": "Health", "Value": 100, "ModType": "Percent"}}]}}}})",
                                       name));
    return Content::Load<const CardConfig>(name + "/card");
  }
  static float Bonus(const ActiveItemBase& item) { return item.GetItem().EffectiveValue(); }
  // 1 means that nothing modifies the stat. The item must have it, as the base value is looked up
  // with at().
  static float Factor(ActiveItemBase& item, StatType type) {
    return item.StatValue(type) / item.Stats().at(type).BaseValue();
  }
};

TEST_F(Support, EachMendsWhatItShouldAndRoundsItsOwnWay) {
  struct Case {
    ItemType type;
    float regen;
    int wound;
    Vec2 gain;
  };
  // The jug cuts 7.9 to 7 and does nothing at full health. The toolbox cuts 5.6 to 5 and gives it
  // to the shield. The reactor heals a wounded train by 6 out of 6.5 but charges the shield of a
  // healthy one by the unrounded 6.5. The medkit's value is a percentage of the maximum health,
  // and even 0.01 heals at least 1.
  for (const Case& mend :
       {Case{ItemType::Oil, 7.9F, 50, {7, 0}}, Case{ItemType::Oil, 7.9F, 0, {0, 0}},
        Case{ItemType::Toolbox, 5.6F, 50, {0, 5}}, Case{ItemType::ReactoPulse, 6.5F, 50, {6, 0}},
        Case{ItemType::ReactoPulse, 6.5F, 0, {0, 6.5F}}, Case{ItemType::NitroMed, 0.01F, 50, {1, 0}}}) {
    SetStage();
    PlaceWithRegen(mend.type, mend.regen);
    OpenFire();
    Health().SetHealth(Health().MaxHealth() - static_cast<float>(mend.wound));
    EXPECT_EQ(NextGain(), mend.gain) << NameOf(mend.type) << " " << mend.wound;
  }
}

TEST_F(Support, TheReactorsCardHealsAndChargesAtOnce) {
  PlaceWithRegen(ItemType::ReactoPulse, 8);
  Pick(Reactopulse_SimultaneousRegen);
  OpenFire();
  Train().TakeDamage(50);
  // Without the card a wounded train gained health and no shield from one action, as in the cases
  // above; with it both must rise in the same action.
  EXPECT_EQ(NextGain(), Vec2(8, 8));
}

TEST_F(Support, FirstAidStrengthensTheHealsOfFourSecondsAndEndsWithTheFight) {
  PlaceWithRegen(ItemType::NitroMed, 4).Stats().at(StatType::AttackSpeed).SetBaseValue(1.5F);
  Pick(NitroMed_FirstAidConditionalRegen);
  Pick(NitroMed_FirstAidBoost);
  OpenFire();
  const float plain = std::round(0.04F * Health().MaxHealth());
  // The boost takes the 4% to 8.8%, a factor of 2.2.
  const float boosted = std::round(0.088F * Health().MaxHealth());
  Health().SetHealth(1);
  // Heals come 1.5 apart. The first one is plain and starts the four seconds; the next two follow
  // after 1.5 and 3 and are boosted, and the fourth comes after 4.5, too late. Starting from
  // health 1 keeps the maximum from cutting a heal short.
  for (const float heal : {plain, boosted, boosted, plain}) EXPECT_EQ(NextGain().x, heal);

  Health().SetHealth(1);
  NextGain();
  // Opens a new fight right after a heal, so the next heal shows whether a boost was carried over.
  OpenFire();
  EXPECT_EQ(NextGain().x, plain);
}

TEST_F(Support, OnlyPlacedItemsGiveHealthAndRemovingACardTakesOnlyTheCardsShare) {
  const float bare = Health().MaxHealth();
  const ActiveItemBase& jug = Place(ItemType::Oil, {0, 1});
  const ActiveItemBase& toolbox = Place(ItemType::Toolbox, {0, 2});
  const ActiveItemBase& medkit = Place(ItemType::NitroMed, {0, 3});
  // The loose jug is left out of the sum below, so it must add nothing.
  MakeLoose(ItemType::Oil);
  const float placed = bare + Bonus(jug) + Bonus(toolbox) + Bonus(medkit);
  EXPECT_EQ(Health().MaxHealth(), placed);

  const CardConfig& jugCard = HealthCard(ItemType::Oil);
  CardManager::Instance->ApplyCard(jugCard);
  CardManager::Instance->ApplyCard(HealthCard(ItemType::NitroMed));  // the medkit's bonus does not follow its cards
  // The saved sum already holds the jug's bonus once, and a card of 100% adds it once more.
  // Removing the card must take back that second share and leave the first.
  EXPECT_EQ(Health().MaxHealth(), placed + Bonus(jug));

  CardManager::Instance->RemoveCard(jugCard);
  EXPECT_EQ(Health().MaxHealth(), placed);
}

TEST_F(Support, ToolboxesQuickenTheWeaponsBesideThemOncePerCard) {
  Place(ItemType::Toolbox, {0, 1});
  ActiveItemBase& between = Place(ItemType::MachineGun, {0, 2});
  ActiveItemBase& neighbour = Place(ItemType::Toolbox, {0, 3});
  ActiveItemBase& diagonal = Place(ItemType::MachineGun, {1, 2});
  ActiveItemBase& jug = Place(ItemType::Oil, {1, 3});
  Pick(Toolbox_Adjacent20);
  Pick(Toolbox_Adjacent20);
  Pick(Toolbox_Adjacent30);
  OpenFire();
  // The factor is 1 - 0.2 - 0.3 = 0.5. The second copy of the 20% card and the second toolbox
  // beside the gun add nothing; counting the copy would give 0.3. A lower value means quicker
  // fire.
  EXPECT_FLOAT_EQ(Factor(between, StatType::AttackSpeed), 0.5F);
  for (ActiveItemBase* other : {&neighbour, &diagonal, &jug}) EXPECT_EQ(Factor(*other, StatType::AttackSpeed), 1);
}

TEST_F(Support, AJugFeedsOnlyElementalNeighboursAndTakesThatAwayWithIt) {
  ActiveItemBase& jug = Place(ItemType::Oil, {0, 1});
  ActiveItemBase& flamethrower = Place(ItemType::Flamethrower, {0, 2});
  ActiveItemBase& gun = Place(ItemType::MachineGun, {1, 2});
  Pick(FuelJug_Adjacent20);
  Pick(FuelJug_Adjacent30);
  // The two cards add up, 1 + 0.2 + 0.3 = 1.5, where multiplying them would give 1.56. The effect
  // is already there before a fight is opened.
  EXPECT_FLOAT_EQ(Factor(flamethrower, StatType::Attack), 1.5F);
  EXPECT_EQ(Factor(gun, StatType::Attack), 1);

  Scrap(jug);
  OpenFire();
  EXPECT_EQ(Factor(flamethrower, StatType::Attack), 1);
}

}  // namespace
}  // namespace cinder
