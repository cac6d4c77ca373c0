/*
 * Emits a casing from the particle system at an offset from its own position, or logs a warning
 * and does nothing when no system is set.
 */
#include "game/combat/weapons/parts/gun_turret_shell_ejector.h"

#include "engine/render/drawables/particle_system.h"
#include "game/core/game_logger.h"

namespace cinder {

void GunTurretShellEjector::Describe(Fields& fields) {
  fields("shellParticleSystem", shellParticleSystem);
  fields("ejectOffset", ejectOffset);
  fields("ejectForceRange", ejectForceRange);
  fields("ejectDirection", ejectDirection);
}

void GunTurretShellEjector::EjectShell() {
  if (!shellParticleSystem) {
    GameLogger::LogWarning("GunTurretShellEjector: ParticleSystem для гильз не назначен!");
    return;
  }
  // The direction is normalized, so the drawn force alone sets the speed.
  shellParticleSystem->Emit(Position() + ejectOffset,
                            Normalized(ejectDirection) * ejectForceRange.GetRandomValue(Random::Cosmetic()));
}

}  // namespace cinder
