/*
 * Fires a beam that sweeps about the direction of the target and hurts what it crosses at regular
 * ticks. PerformAction starts one routine, which first turns the pivot onto the target, then for
 * the beam's duration moves the pivot, redraws the beam and deals damage over the length just
 * measured. While the routine runs it steers the pivot itself, as WantedAngle then gives the base
 * class nothing to follow. Card effects are read anew on every frame of the beam.
 */
#include "game/combat/weapons/laser_turret_item.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/drawables/line_renderer.h"
#include "engine/render/drawables/particle_system.h"
#include "game/combat/targeting/turret_utility.h"
#include "game/core/layers.h"
#include "game/core/sound/audio_controller.h"

namespace cinder {

namespace {

constexpr size_t MaxHits = 10;
constexpr float TickIntervalMultiplier = 0.8F;
constexpr float LengthMultiplier = 1.5F;
constexpr float SweepAngleMultiplier = 1.5F;

}  // namespace

void LaserTurretItem::Describe(Fields& fields) {
  TurretItem::Describe(fields);
  fields.Required("turretTransform", pivot);
  fields.Required("turretBarrel", muzzle);
  fields.Required("lineRenderer", lineRenderer);
  fields("laserLength", laserLength);
  fields("laserWidth", laserWidth);
  fields("laserDuration", laserDuration);
  fields("tickInterval", tickInterval);
  fields("sweepCurve", sweepCurve);
  fields("maxSweepAngle", maxSweepAngle);
  fields("glowStart", glowStart);
  fields("glowEnd", glowEnd);
  fields.Required("laserAudioSource", laserAudioSource);
}

void LaserTurretItem::OnCreate() {
  TurretItem::OnCreate();
  lineRenderer->SetEnabled(false);
  laserAudioSource->SetVolume(AudioController::playerVolume);
}

void LaserTurretItem::ResetState() {
  TurretItem::ResetState();
  // A routine stopped midway never reaches its own StopLaser, so the beam is put out here.
  _laserRoutine.Stop();
  StopLaser();
}

bool LaserTurretItem::PerformAction() {
  if (_laserRoutine.IsRunning() || !AcquireTarget()) return false;
  _laserRoutine = FireLaserRoutine();
  return true;
}

std::optional<Degrees> LaserTurretItem::WantedAngle() const {
  return _laserRoutine.IsRunning() ? std::nullopt : TurretItem::WantedAngle();
}

Routine LaserTurretItem::FireLaserRoutine() {
  while (true) {
    // The target may be lost during the turn; a new one is then sought, and with none the routine
    // ends without a beam.
    if (!AcquireTarget()) co_return;
    TurnTowards(AngleOf(cachedTarget->CenterPosition() - pivot->Position()), Time::Delta());
    if (AimError() <= aimTolerance) break;
    co_await NextFrame();
  }

  PrepareLaser();
  // The sweep is measured from this fixed angle, so the target no longer steers the beam.
  const Degrees aim = pivot->Rotation();
  Seconds elapsed = 0;
  Seconds sinceTick = 0;
  while (elapsed < laserDuration) {
    elapsed += Time::Delta();
    sinceTick += Time::Delta();
    // Each card multiplies by 1.5: the default 20 degrees become 30 with one and 45 with two.
    const Degrees sweep = maxSweepAngle * CardFactor(CardEffectType::LaserTurret_WiderSweep, SweepAngleMultiplier);
    TurnTowards(aim + sweepCurve.Evaluate(Clamp01(elapsed / laserDuration)) * sweep, Time::Delta());
    const float length = UpdateLaserVisual();

    const Seconds tick =
        tickInterval * CardFactor(CardEffectType::LaserTurret_ReducedTickInterval, TickIntervalMultiplier);
    if (sinceTick >= tick) {
      // The remainder is kept: at a tick of 0.15, a count of 0.16 leaves 0.01 towards the next.
      sinceTick -= tick;
      DealLaserDamage(length);
    }
    co_await NextFrame();
  }
  StopLaser();
}

void LaserTurretItem::PrepareLaser() {
  lineRenderer->SetWidth(laserWidth);
  lineRenderer->SetEnabled(true);
  for (ParticleSystem* glow : {glowStart.get(), glowEnd.get()}) {
    if (glow != nullptr) glow->Play();
  }
  laserAudioSource->Play();
}

float LaserTurretItem::UpdateLaserVisual() {
  const float reach = laserLength * CardFactor(CardEffectType::LaserTurret_ExtendedLength, LengthMultiplier);
  // The ray tests the World layer alone, so targets do not shorten the beam.
  const auto wall = Physics::RayCast(muzzle->Position(), pivot->Right(), reach, CollisionLayers::World);
  const float length = wall ? wall->distance : reach;
  lineRenderer->SetEnds(muzzle->LocalPosition(), muzzle->LocalPosition() + Vec2{length, 0});
  if (glowEnd) glowEnd->GetObject().SetPosition(muzzle->Position() + pivot->Right() * length);
  return length;
}

void LaserTurretItem::DealLaserDamage(float length) {
  // The box is centred halfway along the beam, so it reaches from the muzzle to the measured end.
  const Vec2 middle = muzzle->Position() + pivot->Right() * (length / 2);
  const auto damage = static_cast<float>(RoundToInt(Attack()));
  std::array<Collider*, MaxHits> buffer{};
  for (const Collider* hit :
       Physics::OverlapBox(middle, {length, laserWidth}, pivot->Rotation(), TargetLayerMasks::AllTargets, buffer)) {
    if (ITargetable* target = TurretUtility::LivingTargetOf(*hit))
      target->TakeDamage(damage, DamageType::Normal, false);
  }
}

void LaserTurretItem::StopLaser() {
  lineRenderer->SetEnabled(false);
  for (ParticleSystem* glow : {glowStart.get(), glowEnd.get()}) {
    if (glow == nullptr) continue;
    glow->Stop();
    glow->Clear();
  }
  laserAudioSource->Stop();
}

float LaserTurretItem::CardFactor(CardEffectType effect, float factor) const {
  // Without a card the power is 0 and the factor 1.
  return std::pow(factor, static_cast<float>(Cards().Count(effect)));
}

}  // namespace cinder
