#pragma once

#include <vector>

#include "game/combat/targeting/targetable.h"
#include "game/garage/behaviour/active_item_base.h"
#include "game/garage/grid/cell.h"
#include "game/train/train_player.h"
#include "support/driven_test.h"

namespace cinder {

/// A target the size of a soldier that stands still and notes what hits it.
class Dummy : public Component, public ITargetable {
 public:
  struct Hit {
    float damage = 0;
    DamageType type = DamageType::Normal;
    bool isCritical = false;
  };

  Vec2 CenterPosition() const override { return Position(); }
  bool IsActivated() const override { return isActivated; }
  bool IsDead() const override { return health <= 0; }
  void TakeDamage(float damage, DamageType damageType, bool isCritical) override;
  std::vector<float> Damages() const;

  float health = 1e6F;
  bool isActivated = true;
  std::vector<Hit> hits;
};

/// A fight with no raid around it: the real train with its grid, cards, pools and physics, on flat ground at y = 0.
/// The train stands at the origin until it is told to drive.
class FightTest : public DrivenTest {
 protected:
  /// May be called again, for a fresh fight.
  void SetStage(int framesPerSecond = 60);

  /// On the starting cells, rows 0 to 2 and columns 1 to 3, by the piece at the shape's origin.
  static ActiveItemBase& Place(ItemType type, Cell anchor = {0, 1}, int mergeLevel = 1);
  /// An item that exists, and so hears of cards, but is not on the grid.
  static ActiveItemBase& MakeLoose(ItemType type, int mergeLevel = 1);
  /// Takes an item off the grid and destroys it, as merging does.
  static void Scrap(ActiveItemBase& item);
  /// Picks the library's card with that effect.
  static void Pick(CardEffectType effect);
  /// Leaves the garage: the cards are applied afresh, and the items begin to act.
  static void OpenFire();
  static void Drive();

  static Dummy& SpawnDummy(Vec2 centre);
  static TrainPlayer& Train() { return *TrainPlayer::Instance; }
  static float TrainHealth();

  /// The active components of a class, such as the projectiles in flight.
  template <class T>
  static std::vector<T*> Active() {
    std::vector<T*> all = Scene::Get().FindAll<T>();
    std::erase_if(all, [](const T* component) { return !component->IsActiveAndEnabled(); });
    return all;
  }
};

/// The same fight on a slow, an ordinary and a fast display: `INSTANTIATE_TEST_SUITE_P(, Suite, FrameRates())`.
class FightAtRateTest : public FightTest, public testing::WithParamInterface<int> {
 protected:
  FightAtRateTest() { SetStage(GetParam()); }
};
inline auto FrameRates() { return testing::Values(30, 60, 120); }

}  // namespace cinder
