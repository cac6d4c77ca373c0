/*
 * Moves a vehicle along x between two distances from the train and starts its attack when range
 * and reloading allow. The owner calls Update with itself as the vehicle, and the controller's
 * clock is advanced there first, even while the train is dead.
 */
#include "game/combat/enemies/machines/standoff.h"

#include "engine/content/fields.h"
#include "game/combat/enemies/base_enemy.h"

namespace cinder {

void Standoff::Describe(Fields& fields) {
  fields("speed", speed);
  fields("attackDistance", attackDistance);
  fields("fleeDistance", fleeDistance);
  fields("resumeDistance", resumeDistance);
  fields.Required("animationController", animationController);
}

void Standoff::SetState(VehicleState state) {
  // The animator hears of a state only when it changes.
  if (std::exchange(_currentState, state) != state) animationController->SetState(state);
}

void Standoff::Update(BaseEnemy& vehicle, Seconds deltaTime) {
  using enum VehicleState;
  animationController->ManualUpdate(deltaTime);
  if (BaseEnemy::IsTrainDead()) return SetState(Idle);
  // Leaving Idle takes up one update; movement begins with the next.
  if (_currentState == Idle) return SetState(Approaching);

  const float distance = vehicle.DistanceToTarget();
  const Vec2 toTrain{vehicle.DirectionToTarget(), 0};
  if (_currentState == Approaching) {
    // The step is capped at the remaining distance, so a long frame cannot carry the vehicle past
    // the aim point.
    vehicle.GetObject().Translate(toTrain * std::min(speed * deltaTime, distance));
    // Between fleeDistance and resumeDistance the current state is kept, which stops it from
    // flickering. A tank with 5.5 and 8 turns away below 5.5 and comes back only at 8.
    if (distance < fleeDistance) SetState(Fleeing);
  } else {
    // The train's speed is added so that the gap widens by speed. With the train at 4 and speed at
    // 1, it withdraws at 5.
    vehicle.GetObject().Translate(-toTrain * (BaseEnemy::TrainSpeed() + speed) * deltaTime);
    if (distance >= resumeDistance) SetState(Approaching);
  }
  // Independent of the direction of travel: it can attack while fleeing too.
  if (distance <= attackDistance && animationController->IsAttackReady()) animationController->TriggerAttack();
}

}  // namespace cinder
