#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/playback.h"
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
  /// Decodes the rest of the clip at once if its turn has not come yet.
  const platform::SoundBuffer* BufferOf(const AudioClip& clip) const;
  /// Decodes about that many samples of the next effects.
  void LoadEffects(size_t samples) const;

  AudioMixer _mixer;
  std::unique_ptr<platform::Speaker> _speaker;
  mutable std::map<const AudioClip*, std::unique_ptr<platform::SoundBuffer>> _buffers;
  // Decoding all the effects takes longer than the rest of the engine's start, and none plays before the game has
  // begun: so they are decoded a little each frame, in this order, beside the first frames.
  struct Loading;
  mutable std::vector<const AudioClip*> _notLoaded;
  mutable std::unique_ptr<Loading> _loading;  // the first of them, begun
  SafeList<AudioSource> _sources;             // those playing or paused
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
