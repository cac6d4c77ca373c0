/*
 * Turns successive looks at a running level into one LevelReport, written straight into the
 * caller's object. Note adds the time since the look before it, so the figures are as fine as the
 * calls are frequent. The fight starts counting once a look finds the level's phase and a moving
 * train, and stops at the victory or the train's death.
 */
#include "bot/level_watch.h"

#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "game/combat/enemies/bosses/boss_enemy.h"
#include "game/combat/enemies/enemy_manager.h"
#include "game/core/global_events.h"
#include "game/train/player_experience_controller.h"
#include "game/train/train_player.h"

namespace cinder {
namespace {

int PlayerLevel() { return TrainPlayer::Instance->ExperienceController().CurrentLevel(); }

bool IsInView(const Ref<BaseEnemy>& enemy) {
  constexpr float ViewBehind = 4.3F;  // units
  return enemy && enemy->IsActivated() && !enemy->IsDead() &&
         enemy->Position().x > TrainPlayer::Instance->GetMovingTargetTransform().Position().x - ViewBehind;
}

}  // namespace

LevelWatch::LevelWatch(LevelReport& report)
    : _report(report), _playerLevelBefore(PlayerLevel()), _lastGlance(Time::Now()) {
  _report = {};
  GlobalEvents::OnLevelVictory.Subscribe(this, [this] { _isWon = true; });
}

void LevelWatch::Note(const Look& look) {
  // Runs on looks without a fight too, so that time spent before the departure is not charged to
  // the first fighting glance.
  const auto elapsed = static_cast<Seconds>(Time::Now() - std::exchange(_lastGlance, Time::Now()));
  _report.levelUps = std::max(_report.levelUps, PlayerLevel() - _playerLevelBefore);
  _report.lowestHealth = std::min(_report.lowestHealth, look.train->health / look.train->maxHealth);

  if (!_enemies && look.phase == "Level" && TrainPlayer::Instance->MovementController().IsMoving()) {
    _enemies = Scene::Get().FindFirst<EnemyManager>();
    _boss = _enemies->GetObject().GetInChildren<BossEnemy>();
    _report.cells = static_cast<int>(std::ranges::count(look.cells, false, &Look::Cell::locked));
  }
  if (_enemies && !_isWon && !TrainPlayer::Instance->IsDead()) NoteFight(elapsed);
}

void LevelWatch::NoteFight(Seconds elapsed) {
  const auto inView = std::ranges::count_if(_enemies->Enemies(), IsInView);
  _lull = inView > 0 ? 0 : _lull + elapsed;
  _enemySeconds += static_cast<float>(inView) * elapsed;

  _report.duration += elapsed;
  if (_boss && _boss->IsActivated()) _report.bossFight += elapsed;
  _report.longestLull = std::max(_report.longestLull, _lull);
  // Weighted by time: 2 enemies for 3 s, then 4 for 1 s, make 10 enemy-seconds over 4 s, a crowd
  // of 2.5.
  if (_report.duration > 0) _report.crowd = _enemySeconds / _report.duration;
}

}  // namespace cinder
