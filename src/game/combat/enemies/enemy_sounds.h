#pragma once

#include "game/core/sound/sounds.h"

namespace cinder {

/// The enemies' sounds, each at its own volume.
struct EnemySound {
  static void Scream() { Play(SoundEffectType::HumanScreams, AudioController::enemyVolumeNormal, false); }
  static void Shell() { Play(SoundEffectType::TankShot, AudioController::enemyVolumeLow, false); }
  static void Explosion() { Play(SoundEffectType::Explosions, AudioController::enemyVolumeNormal, false); }
  /// Something breaks. Gunfire does not cut it short.
  static void Wreck() { Play(SoundEffectType::ObjectExplosion, AudioController::enemyVolumeNormal, true); }

 private:
  static void Play(SoundEffectType type, float volume, bool persistent) {
    AudioControllerSoundExtensions::Play(type, volume, /*randomPitch=*/true, persistent);
  }
};

}  // namespace cinder
