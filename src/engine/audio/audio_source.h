#pragma once

#include <algorithm>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace cinder {

/// Plays one clip at a time, and stops when it is disabled. What it answers follows the frames and never the device,
/// so a game runs the same with and without sound.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  /// From the beginning. Does nothing without a clip, or while disabled.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  /// False while paused.
  bool IsPlaying() const { return _state == State::Playing; }
  /// How far into the clip it has got.
  Seconds PlayTime() const { return _time; }

  const AudioClip* Clip() const { return clip; }
  /// Stops what was playing.
  void SetClip(const AudioClip* value);
  float Volume() const { return volume; }
  void SetVolume(float value) { volume = Clamp01(value); }
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  void SetLoop(bool value) { loop = value; }
  MixerGroup Group() const { return group; }
  void SetGroup(MixerGroup value) { group = value; }
  /// How long a sound takes to swell in when it starts, and to die away once stopped. Only the ear notices: a stopped
  /// source counts as stopped at once.
  void SetFades(Seconds in, Seconds out) {
    fadeIn = std::max(in, 0.F);
    fadeOut = std::max(out, 0.F);
  }

 private:
  friend class AudioSystem;
  enum class State { Stopped, Playing, Paused };

  void Advance(Seconds deltaTime);
  void Finish();
  /// Brings the device into line with the fields.
  void Sound(bool fromTheStart = false);
  Playback::Controls Controls() const;
  bool IsHeld() const;

  const AudioClip* clip = nullptr;
  MixerGroup group = MixerGroup::Effects;
  float volume = 1;  // 0 to 1
  float pitch = 1;   // a factor on speed
  bool loop = false;
  bool playOnEnable = false;
  bool pausesWithGame = false;  // holds while the time scale is 0: for a sound of the world
  Seconds fadeIn = 0;
  Seconds fadeOut = 0;

  State _state = State::Stopped;
  Seconds _time = 0;
  float _swell = 1;                     // how far it has faded in, 0 to 1
  std::unique_ptr<Playback> _playback;  // only with a device
};

}  // namespace cinder
