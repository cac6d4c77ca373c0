#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/playback.h"
#include "engine/base/log.h"
#include "engine/base/safe_list.h"

namespace cinder {

class AudioSource;
class Playback;
namespace platform {
class SoundBuffer;
class Speaker;
}  // namespace platform

enum class AudioOutput {
  None,      // nothing is decoded
  Device,    // if there is none, the game is silent, with one warning
  Loopback,  // for `Listen`
};

/// Owns the speaker and the mixer, and keeps the sources going. It outlives the scene's objects.
class AudioSystem : public Current<AudioSystem> {
 public:
  explicit AudioSystem(AudioOutput output);
  ~AudioSystem();

  /// At the end of every frame, suspended or not.
  void Update();
  /// Holds every sound where it is, as `Time::SetSuspended` does too: for a game that has lost focus.
  void SetSuspended(bool suspended);
  bool IsSuspended() const;

  /// What a loopback output plays next, left and right interleaved; full scale is 1.
  std::vector<float> Listen(Seconds duration);

 private:
  friend class AudioSource;

  /// Null without a speaker.
  std::unique_ptr<Playback> MakePlayback() const;
  /// Keeps a stopped source's sound going while it fades from `controls` to nothing over `duration`. Its group's level
  /// still applies: `controls` hold the source's own gain.
  void DieAway(std::unique_ptr<Playback> playback, MixerGroup group, const Playback::Controls& controls,
               Seconds duration);
  /// Waits for the effects, if they are still being decoded.
  const platform::SoundBuffer* BufferOf(const AudioClip& clip) const;

  using Buffers = std::map<const AudioClip*, std::unique_ptr<platform::SoundBuffer>>;
  struct Effects {
    Buffers buffers;
    std::vector<std::pair<Severity, std::string>> lines;  // logged as they were decoded
  };
  /// Decoding every effect takes longer than all else in the engine's start, and nothing plays one until the game
  /// has begun: so it is done on a thread of its own, while the window opens and the first frames are drawn.
  static Effects LoadEffects(std::vector<const AudioClip*> clips);
  /// Once they are decoded; `wait` for them if they are not.
  void TakeEffects(bool wait) const;

  AudioMixer _mixer;
  std::unique_ptr<platform::Speaker> _speaker;
  mutable Buffers _buffers;
  mutable std::future<Effects> _effects;  // until they are taken into `_buffers`
  SafeList<AudioSource> _sources;         // those playing or paused
  struct Tail {
    std::unique_ptr<Playback> playback;
    MixerGroup group;
    Playback::Controls controls;  // with the source's own gain, before the group's
    float fall = 0;               // of that gain, each second
  };
  void Sound(const Tail& tail) const;
  std::vector<Tail> _tails;  // before the speaker goes
  bool _suspended = false;
};

}  // namespace cinder
