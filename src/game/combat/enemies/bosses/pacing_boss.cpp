/*
 * Moves a boss along with the train, correcting its distance until the attack chosen by the
 * subclass can start. `_attackTriggered` lets each attack start once, and is cleared by its
 * completion.
 */
#include "game/combat/enemies/bosses/pacing_boss.h"

#include "engine/content/fields.h"
#include "game/combat/enemies/enemy_animation_event_handler.h"

namespace cinder {

void PacingBoss::Describe(Fields& fields) {
  BossEnemy::Describe(fields);
  fields("movementSpeed", movementSpeed);
  fields("tolerance", tolerance);
  fields.Required("animEventHandler", animEventHandler);
}

void PacingBoss::InitializeEnemy() {
  BossEnemy::InitializeEnemy();
  AttackOn(*animEventHandler);
  animEventHandler->OnAttackCompleteEvent.Subscribe(this, [this] {
    // A completion event with no attack under way is ignored.
    if (std::exchange(_attackTriggered, false)) OnAttackComplete();
  });
}

void PacingBoss::OnEnemyUpdate(Seconds deltaTime) {
  if (IsTrainDead()) {
    _attackTriggered = false;
    return Rest();
  }
  const std::optional<float> wanted = AttackDistance();
  if (!wanted) return ChooseAttack();

  const float tooFar = DistanceToTarget() - *wanted;
  float speed = TrainSpeed();
  if (std::abs(tooFar) > tolerance) {
    // Ahead of the train, 10 units away with 8 wanted, it slows to let the train close in; at 5 it
    // speeds up.
    speed -= std::copysign(movementSpeed, tooFar);
  } else if (!std::exchange(_attackTriggered, true)) {
    TriggerAttack();
  }
  GetObject().Translate({speed * deltaTime, 0});
}

}  // namespace cinder
