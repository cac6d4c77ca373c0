#pragma once

// How the game asks for sound.

#include <optional>
#include <vector>

#include "game/core/sound/audio_controller.h"

namespace cinder {

/// Plays sound effects by id. `volume` is one of `AudioController`'s factors.
struct AudioControllerSoundExtensions {
  /// A `persistent` sound has sources of its own, so that ordinary effects cannot cut it short.
  static void Play(SoundEffectType type, float volume, bool randomPitch = false, bool persistent = false);
  static Ref<AudioCaseCustom> PlayCustom(SoundEffectType type, float volume, float pitch = 1);

  /// Null for none. The variants are for show, so they draw on the cosmetic dice.
  static const AudioClip* PickRandom(const std::vector<const AudioClip*>& clips);
  /// From 0.9 to 1.1.
  static float RandomPitch();
};

/// Plays music by id. Fades count game time.
class AudioControllerExtensions {
 public:
  /// Does nothing if that is the current track.
  static void SwitchMusic(MusicTrackType track);
  static void PauseMusic(Seconds fadeTime);
  static void ResumeMusic(Seconds fadeTime);
  static void StopMusic(Seconds fadeTime);

  static std::optional<MusicTrackType> CurrentTrack() { return *currentTrack; }

 private:
  static inline PerGame<std::optional<MusicTrackType>> currentTrack{std::nullopt};
};

/// The interface's sounds, at the interface's volume.
struct UiSound {
  static void Play(SoundEffectType type) { AudioControllerSoundExtensions::Play(type, AudioController::uiVolume); }
  static void Click() { Play(SoundEffectType::Click); }
  static void Error() { Play(SoundEffectType::ErrorSound); }
};

}  // namespace cinder
