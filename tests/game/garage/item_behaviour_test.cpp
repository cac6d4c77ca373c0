/*
 * Checks when items act and how placed items affect stats and one another. The cooldown tests
 * drive a counting item through a bare ActiveItemSystem, without a garage. The others start a
 * garage with a given grid and belt, drag items as a player would, and read the resulting stats.
 */
#include "game/cards/card_manager.h"
#include "game/core/global_events.h"
#include "game/garage/behaviour/active_item_system.h"
#include "game/items/raid_context.h"
#include "support/garage_test.h"

namespace cinder {
namespace {

using enum ItemType;
using testing::ElementsAre;

/// Counts its attempts, which succeed or not as the test says.
class CountingItem : public ActiveItemBase {
 public:
  bool succeeds = true;
  int attempts = 0;

 private:
  bool PerformAction() override {
    ++attempts;
    return succeeds;
  }
};

class Cooldown : public EngineTest {
 protected:
  // Takes the count and sets it back to zero, so each call reports only the attempts of its own
  // time span.
  int AttemptsIn(Seconds duration) {
    player->Wait(duration);
    return std::exchange(item->attempts, 0);
  }
  // The type has to be registered before Make, because the JSON names CountingItem as a component.
  void SetUp() override {
    Content::Get().Types().Add<CountingItem>();
    item = Make(R"({"CountingItem": {"item": "."}, "Item": {"config": "weapons/oil/config",
                    "progress": "items/progress/oil", "data": {"_baseCooldown": 2}}})")
               .Get<CountingItem>();
    system = Object::Create("System").Add<ActiveItemSystem>();
    system->AddActiveItem(*item);
  }

  Ref<CountingItem> item;
  Ref<ActiveItemSystem> system;
};

TEST_F(Cooldown, AnItemActsOncePerCooldownInAFightAndRetriesSoonerAfterAFailure) {
  EXPECT_EQ(AttemptsIn(3), 0);
  system->SetUpdateActive(true);
  EXPECT_EQ(AttemptsIn(0.6F), 1);
  // With a cooldown of 2 seconds, the attempts follow the first one after 2, 4 and 6 seconds, and
  // the extra 0.1 takes in the last.
  EXPECT_EQ(AttemptsIn(6.1F), 3);

  item->succeeds = false;
  system->ResetAllActiveItems();
  // Four attempts cannot fit into 2.2 seconds at a 2-second cooldown, so a failure must lead to a
  // shorter wait.
  EXPECT_EQ(AttemptsIn(2.2F), 4);

  item->SetEnabled(false);
  EXPECT_EQ(AttemptsIn(3), 0);
}

class PlacedItems : public GarageTest {
 protected:
  static DragItem& OnGrid(ItemType type) { return *Inventory().ItemTracker().GetItem(type); }
  // A ratio to the base value, so that the tests need not know the gun's own attack.
  static float AttackFactor() {
    const Stat& attack = *OnGrid(MachineGun).ActiveItem()->FindStat(StatType::Attack);
    return attack.Value() / attack.BaseValue();
  }
};

TEST_F(PlacedItems, ThePerItemAttackCardIsCountedAfreshAtEachGarageExit) {
  StartInGarage({.grid = {{MachineGun, {0, 1}}, {MoneyBag, {0, 2}}, {UnlockSlotOne, {3, 1}}}, .belt = {Toolbox}});
  CardManager::Instance->ApplyCard(Content::Load<CardConfig>("cards/global/full_house"));
  EXPECT_FLOAT_EQ(AttackFactor(), 1.04F);

  Drag(BeltItem(0), Cell{0, 3});
  GlobalEvents::RaiseGarageExit();
  // Each item brings 2 percent: two gave 1.04 and the Toolbox makes it 1.06. The expander adds
  // nothing, and a bonus left over from the first count would push the factor higher.
  EXPECT_FLOAT_EQ(AttackFactor(), 1.06F);
}

TEST_F(PlacedItems, AMoneyBagRaisesTheRewardOnlyWhileItIsOnTheGrid) {
  struct Economy : Trackable, IStatHolder {
    StatMap stats{{StatType::MissionReward, Stat(20)}};
    StatMap& Stats() override { return stats; }
  } economy;
  const Stat& reward = economy.stats.at(StatType::MissionReward);
  StartInGarage({.belt = {MoneyBag}});
  RaidContext::Get().economy = &economy;

  Drag(BeltItem(0), Cell{0, 1});
  // Moving the bag from cell to cell must not add its bonus a second time, which the exact sum
  // below would show.
  Drag(Cell{0, 1}, Cell{1, 1});
  EXPECT_GT(reward.Value(), 20);
  EXPECT_EQ(reward.Value(), 20 + OnGrid(MoneyBag).GetItem().EffectiveValue());

  Inventory().ResetState();
  EXPECT_EQ(reward.Value(), 20);
}

TEST_F(PlacedItems, NeighboursAreTheActingItemsAlongsideEachListedOnce) {
  StartInGarage({.grid = {{Oil, {0, 2}}, {Infantry, {0, 1}}, {MoneyBag, {0, 3}}, {MachineGun, {2, 3}}}});
  // The MoneyBag is in the next cell too, but it is not an acting item; the MachineGun acts but is
  // too far away.
  EXPECT_THAT(Inventory().GridSystem().GetAdjacentActiveItems(OnGrid(Oil)), ElementsAre(OnGrid(Infantry).ActiveItem()));
}

}  // namespace
}  // namespace cinder
