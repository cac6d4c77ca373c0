#pragma once

#include <memory>
#include <vector>

#include "engine/base/current.h"
#include "engine/scene/single_instance.h"
#include "game/core/sound/audio_case.h"
#include "game/core/sound/audio_settings.h"

namespace cinder {

/// Plays all sound from fixed pools of sources on its own object. Game code calls the front ends in sounds.h.
/// Every source is heard by the audio system's one listener, so there is no listener object to make.
class AudioController : public Component, public SingleInstance<AudioController> {
 public:
  static constexpr size_t AUDIO_SFX_COUNT = 4;
  static constexpr size_t AUDIO_PERSISTENT_COUNT = 4;
  static constexpr size_t AUDIO_MUSIC_COUNT = 1;  // one track at a time, faded on its own source
  static constexpr size_t AUDIO_CUSTOM_COUNT = 2;

  // How loud each family of sounds is played, 0 to 1.
  static constexpr float uiVolume = 0.7F;
  static constexpr float playerVolume = 0.45F;
  static constexpr float enemyVolumeNormal = 0.45F;
  static constexpr float enemyVolumeLow = 0.35F;
  static constexpr float musicVolume = 0.9F;

  void Init(const AudioSettings* settings);
  const Sounds& GetSounds() const { return _settings->sounds; }
  const Music& GetMusic() const { return _settings->music; }

  void PlaySound(const AudioClip* clip, float volume, float pitch, bool persistent);
  void PlaySoundRandomPitch(const AudioClip* clip, float volume, bool randomPitch, bool persistent);
  void ReleaseSounds() { _effects.StopAll(); }
  void ReleasePersistentSounds() { _persistent.StopAll(); }

  void PlayMusic(const AudioClip* clip, float volume);
  void PauseMusic(Seconds fadeTime);
  void ResumeMusic(Seconds fadeTime);
  void StopMusic(Seconds fadeTime);

  Ref<AudioCaseCustom> PlayCustomSound(const AudioClip* clip, float volume, float pitch, bool autoRelease);
  void ReleaseCustomSource(Ref<AudioCaseCustom> sound, Seconds fadeTime);
  /// Releases every custom sound marked `autoRelease`.
  void ReleaseCustomStreams();

 private:
  /// Sources that take turns at being cut short when all are busy.
  struct Pool {
    std::vector<Ref<AudioSource>> sources;
    size_t nextToCut = 0;

    AudioSource& Take();
    void StopAll();
  };

  AudioSource& AddSource(AudioType type);
  AudioSource* TakeCustomSource();
  void KillMusicFade();

  const AudioSettings* _settings = nullptr;
  Pool _effects;
  Pool _persistent;
  Ref<AudioSource> currentMusicSource;
  Ref<Vornhale::TweenCase> musicFadeTween;
  std::vector<Ref<AudioSource>> customQueue;                               // the free ones
  std::vector<std::unique_ptr<AudioCaseCustom>> activeCustomSourcesCases;  // oldest first
};

}  // namespace cinder
