#pragma once

#include <optional>

#include "game/combat/enemies/bosses/boss_enemy.h"

namespace cinder {

/// A boss that drives ahead of the train. It chooses an attack, drops back or pulls away to that attack's distance,
/// plays it, and chooses again when the clip says that it is complete.
class PacingBoss : public BossEnemy {
 public:
  void Describe(Fields& fields) override;
  void InitializeEnemy() override;

 protected:
  explicit PacingBoss(float defaultMovementSpeed) : movementSpeed(defaultMovementSpeed) {}

  void OnEnemyUpdate(Seconds deltaTime) final;

  /// Along x, to the train's aim point; nothing while no attack is chosen.
  virtual std::optional<float> AttackDistance() const = 0;
  virtual void ChooseAttack() = 0;
  /// Starts the clip of the chosen attack.
  virtual void TriggerAttack() = 0;
  virtual void OnAttackComplete() = 0;
  /// The train is dead: drops the chosen attack and stands still.
  virtual void Rest() = 0;

 private:
  float movementSpeed;     // units a second, faster or slower than the train
  float tolerance = 0.1F;  // units
  Ref<EnemyAnimationEventHandler> animEventHandler;

  bool _attackTriggered = false;
};

}  // namespace cinder
