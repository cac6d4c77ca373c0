#pragma once

#include "engine/time/routine.h"
#include "game/combat/weapons/turret_item.h"

namespace cinder {

class AudioSource;
class LineRenderer;
class ParticleSystem;

/// The laser. It takes aim, then sweeps a beam that hurts all it crosses, as far as the ground lets it.
class LaserTurretItem : public TurretItem {
 public:
  LaserTurretItem() : TurretItem({}, 5) {}

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void ResetState() override;

 private:
  bool PerformAction() override;
  std::optional<Degrees> WantedAngle() const override;

  Routine FireLaserRoutine();
  void PrepareLaser();
  /// Answers with the beam's length.
  float UpdateLaserVisual();
  void DealLaserDamage(float length);
  void StopLaser();
  /// `factor` once for each card in force with that effect.
  float CardFactor(CardEffectType effect, float factor) const;

  Ref<LineRenderer> lineRenderer;  // on a sibling of the muzzle
  float laserLength = 9;           // units
  float laserWidth = 0.5F;         // units
  Seconds laserDuration = 1;
  Seconds tickInterval = 0.15F;
  Curve sweepCurve;  // the share of `maxSweepAngle`, over the beam's time
  Degrees maxSweepAngle = 20;
  Ref<ParticleSystem> glowStart;  // optional
  Ref<ParticleSystem> glowEnd;    // optional
  Ref<AudioSource> laserAudioSource;

  Routine _laserRoutine;
};

}  // namespace cinder
