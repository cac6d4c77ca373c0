#pragma once

#include "playtest/look.h"

namespace cinder {

class BossEnemy;
class EnemyManager;

/// How one level went.
struct LevelReport {
  Seconds duration = 0;  // from the departure to the victory or the loss of the train
  Seconds bossFight = 0;
  Seconds longestLull = 0;  // with no living enemy in view
  float crowd = 0;          // living enemies in view, on average
  int cells = 0;            // unlocked
  int levelUps = 0;
  int offers = 0;
  int smallestOffer = 0;   // cards; 0 if there was no offer
  float lowestHealth = 1;  // as a share of the maximum
};

/// Fills in a report from glances at a level. The offers are left to whoever picks the cards.
class LevelWatch : public Trackable {
 public:
  explicit LevelWatch(LevelReport& report);
  void Note(const Look& look);

 private:
  void NoteFight(Seconds elapsed);

  LevelReport& _report;
  int _playerLevelBefore;
  double _lastGlance;
  Ref<EnemyManager> _enemies;
  Ref<BossEnemy> _boss;
  Seconds _lull = 0;
  float _enemySeconds = 0;
  bool _isWon = false;
};

}  // namespace cinder
