/*
 * Moves a bullet by one time step: straight, under gravity, along a timed arc, down to the ground,
 * or as a rocket that climbs and dives or swerves to its goal. Strategies made for one kind cast
 * the bullet to it and leave any other kind where it is. Velocity, elapsed time and state live in
 * the bullet, which lets `Move` be const. Where a strategy itself finds the end of the flight, by
 * bounces, time or nearness, it calls `Deactivate` from within `Move`.
 */
#include "game/combat/projectiles/strategies/movement_strategies.h"

#include "engine/physics/physics.h"
#include "game/combat/projectiles/plain_bullets.h"
#include "game/combat/projectiles/shootable_bullets.h"
#include "game/core/game_logger.h"
#include "game/core/layers.h"
#include "game/train/train_player.h"

namespace cinder {
namespace {

/// Turns the object along `way`, unless that is too short to point anywhere.
void Face(Object& object, Vec2 way) {
  constexpr float Shortest = 0.01F;
  if (Length(way) > Shortest) object.SetRotation(AngleOf(way));
}

void Spin(Object& object, Degrees angle) { object.SetLocalRotation(object.LocalRotation() + angle); }

}  // namespace

void StraightMovementStrategy::Move(Bullet& bullet, Seconds deltaTime) const { bullet.MoveForward(deltaTime); }

void RotatingStraightMovementStrategy::Move(Bullet& bullet, Seconds deltaTime) const {
  bullet.MoveForward(deltaTime);
  // Only the picture spins; the bullet's own rotation stays as it was.
  if (Object* picture = bullet.SpriteTransform()) Spin(*picture, -rotationSpeed * deltaTime);
}

void ArcMovementStrategy::Fly(Object& object, Vec2& velocity, Seconds deltaTime) const {
  // The velocity changes first and is then used for the move; as a reference, it carries over to
  // the next step. From {6, 0}, a gravity of 10 and a step of 0.1 s give a velocity of {6, -1} and
  // a move of {0.6, -0.1}.
  velocity.y -= gravity * deltaTime;
  object.Translate(velocity * deltaTime);
  Face(object, velocity);
}

void ArrowArcMovementStrategy::Move(Bullet& bullet, Seconds deltaTime) const {
  auto* arrow = dynamic_cast<ArrowBullet*>(&bullet);
  // Without the stuck check, gravity would build up speed again from the zero that `Stick` sets.
  if (arrow != nullptr && !arrow->IsStuck()) Fly(arrow->GetObject(), arrow->velocity, deltaTime);
}

void CannonArcMovementStrategy::Move(Bullet& bullet, Seconds deltaTime) const {
  if (auto* shell = dynamic_cast<CannonBullet*>(&bullet)) Fly(shell->GetObject(), shell->velocity, deltaTime);
}

void BouncingMovementStrategy::Describe(Fields& fields) {
  fields("gravity", gravity);
  fields("bounceDamping", bounceDamping);
  fields("faceVelocity", faceVelocity);
}

void BouncingMovementStrategy::Move(Bullet& bullet, Seconds deltaTime) const {
  auto* ball = dynamic_cast<BouncingBullet*>(&bullet);
  if (ball == nullptr) return;
  Object& object = ball->GetObject();
  Vec2& velocity = ball->_velocity;

  velocity.y -= gravity * deltaTime;
  const Vec2 next = object.Position() + velocity * deltaTime;
  // Ground counts only on the way down, so a ball that has just bounced is not caught by the
  // ground it is leaving. The line spans the whole step, so that a fast ball does not skip past
  // thin ground between two frames.
  const auto ground =
      velocity.y < 0 ? Physics::LineCast(object.Position(), next, CollisionLayers::World) : std::nullopt;
  object.SetPosition(ground ? ground->point + ground->normal : next);
  if (ground) {
    // Turns the fall into a weaker rise: -8 with a damping of 0.5 becomes 4. The speed across is
    // kept.
    velocity.y *= -bounceDamping;
    // Counted down before the test, so a ball given 3 bounces ends at its third contact, and one
    // given 0 at its first.
    if (--ball->_bouncesLeft <= 0) ball->Deactivate();
  }
  if (faceVelocity) Face(object, velocity);
}

void GrenadeMovementStrategy::Describe(Fields& fields) {
  fields("heightCurve", heightCurve);
  fields("maxHeightRange", maxHeightRange);
  fields("rotationSpeed", rotationSpeed);
  fields("rotateToMovementDirection", rotateToMovementDirection);
  fields("moveWithPlayer", moveWithPlayer);
}

void GrenadeMovementStrategy::Move(Bullet& bullet, Seconds deltaTime) const {
  auto* grenade = dynamic_cast<GrenadeBullet*>(&bullet);
  if (grenade == nullptr) {
    GameLogger::LogWarning("GrenadeMovementStrategy: Некорректный тип пули. Ожидается GrenadeBullet.");
    return;
  }
  grenade->_elapsedTime += deltaTime;
  // Worked out afresh from the time flown and not added up step by step, so uneven frames cause no
  // drift.
  Vec2 point = PointAt(*grenade, grenade->_elapsedTime);
  // The shift is the train's present speed times the whole time flown: at speed 3 after 2 s, 6
  // units. It is added to this step's point only and not stored.
  if (moveWithPlayer && TrainPlayer::Instance)
    point.x += TrainPlayer::Instance->MovementController().MoveSpeed() * grenade->_elapsedTime;
  if (Object* picture = grenade->SpriteTransform()) TurnPicture(*grenade, *picture, deltaTime);
  grenade->GetObject().SetPosition(point);
  // Comes after the position is set, because `Deactivate` sets off the explosion where the grenade
  // is.
  if (grenade->_elapsedTime >= grenade->_flightDuration) grenade->Deactivate();
}

Vec2 GrenadeMovementStrategy::PointAt(const GrenadeBullet& grenade, Seconds time) const {
  // Without a duration the flight counts as finished, which also avoids dividing by zero. Flying
  // from {0, 0} to {10, 0} with a height of 4, a grenade is at {5, 4} halfway if the curve reads 1
  // there.
  const float progress = grenade._flightDuration > 0 ? Clamp01(time / grenade._flightDuration) : 1;
  return Lerp(grenade._startPosition, grenade._targetPoint, progress) +
         Vec2{0, heightCurve.Evaluate(progress) * grenade._chosenMaxHeight};
}

void GrenadeMovementStrategy::TurnPicture(const GrenadeBullet& grenade, Object& picture, Seconds deltaTime) const {
  if (rotateToMovementDirection) {
    // The heading is the step between the last point of the arc and this one. The train's shift is
    // not part of it.
    Face(picture, PointAt(grenade, grenade._elapsedTime) - PointAt(grenade, grenade._elapsedTime - deltaTime));
  } else {
    const bool fliesRight = grenade._targetPoint.x > grenade._startPosition.x;
    Spin(picture, (fliesRight ? -rotationSpeed : rotationSpeed) * deltaTime);
  }
}

void FallingBulletMovementStrategy::Move(Bullet& bullet, Seconds deltaTime) const {
  const auto* bomb = dynamic_cast<FallingBullet*>(&bullet);
  if (bomb == nullptr) {
    GameLogger::LogWarning("FallingBulletMovementStrategy: Неверный тип пули. Ожидается FallingBullet.");
  } else if (bomb->Position().y > bomb->GroundContactPoint().y) {
    // `MoveTowards` does not overshoot, so the bomb comes to rest at the contact point. Nothing
    // here deactivates it there.
    bomb->GetObject().SetPosition(MoveTowards(bomb->Position(), bomb->GroundContactPoint(), bomb->Speed() * deltaTime));
  }
}

void RocketVerticalMovementStrategy::Describe(Fields& fields) {
  fields("upwardSpeed", upwardSpeed);
  fields("downwardSpeed", downwardSpeed);
  fields("offScreenYThreshold", offScreenYThreshold);
  fields("explosionYOffset", explosionYOffset);
}

void RocketVerticalMovementStrategy::InitializeRocket(RocketBullet& rocket, Vec2 explosionTarget, float upSpeed,
                                                      float downSpeed) {
  rocket.rocketMovementData.explosionTarget = explosionTarget;
  rocket.rocketMovementData.currentState = RocketState::Ascending;
  upwardSpeed = upSpeed;
  downwardSpeed = downSpeed;
}

void RocketVerticalMovementStrategy::Move(Bullet& bullet, Seconds deltaTime) const {
  auto* rocket = dynamic_cast<RocketBullet*>(&bullet);
  if (rocket == nullptr) return;
  Object& object = rocket->GetObject();
  RocketMovementData& flight = rocket->rocketMovementData;

  // The descent does not look at the target's height: `explosionTarget` only supplies the x at
  // which the rocket comes down.
  if (flight.currentState == RocketState::Descending) {
    object.Translate({0, -downwardSpeed * deltaTime});
    return;
  }
  object.Translate({0, upwardSpeed * deltaTime});
  if (object.Position().y < offScreenYThreshold) return;
  // Past the threshold the rocket jumps over to its target's column. At y = 12 with an offset of 3
  // and a target at x = 7, it goes to {7, 15}, nose down, and falls from the next step on.
  object.SetPosition({flight.explosionTarget.x, object.Position().y + explosionYOffset});
  object.SetRotation(-90);
  rocket->StopFire();
  flight.currentState = RocketState::Descending;
}

void EnemyRocketChaoticMovementStrategy::Describe(Fields& fields) {
  fields("chaosAmplitude", chaosAmplitude);
  fields("chaosFrequency", chaosFrequency);
  fields("rotationSmoothSpeed", rotationSmoothSpeed);
  fields("targetThreshold", targetThreshold);
}

void EnemyRocketChaoticMovementStrategy::Move(Bullet& bullet, Seconds deltaTime) const {
  auto* rocket = dynamic_cast<RocketBullet*>(&bullet);
  if (rocket == nullptr) {
    GameLogger::LogWarning("EnemyRocketChaoticMovementStrategy: Неверный тип пули. Ожидается RocketBullet.");
    return;
  }
  Object& object = rocket->GetObject();
  RocketMovementData& flight = rocket->rocketMovementData;

  flight.enemyRocketElapsedTime += deltaTime;
  const Vec2 toTarget = flight.explosionTarget - object.Position();
  const Vec2 ahead = Normalized(toTarget);
  // Centres the noise on zero: 0.5 gives no swerve and 1 a full one to the left. Sampling by
  // elapsed time makes it change smoothly.
  const float swerve = 2 * PerlinNoise(flight.noiseLane, flight.enemyRocketElapsedTime * chaosFrequency) - 1;
  // The second vector is `ahead` turned a quarter to the left, so the swerve pushes sideways and
  // leaves the speed towards the target as it is.
  const Vec2 velocity = ahead * rocket->Speed() + Vec2{-ahead.y, ahead.x} * (chaosAmplitude * swerve);
  object.Translate(velocity * deltaTime);

  if (glm::dot(velocity, velocity) > 0.001F) {
    const Degrees mostTurn = rotationSmoothSpeed * deltaTime;
    // The turn is limited for each step: 360 degrees a second and 0.02 s allow 7.2 degrees, so a
    // difference of 30 takes five steps.
    Spin(object, std::clamp(DeltaAngle(object.Rotation(), AngleOf(velocity)), -mostTurn, mostTurn));
  }
  // `toTarget` was measured before this step's move, so the test uses the distance at the start of
  // the step.
  if (Length(toTarget) < targetThreshold) rocket->Deactivate();
}

}  // namespace cinder
