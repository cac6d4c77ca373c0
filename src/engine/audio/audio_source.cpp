#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/playback.h"
#include "engine/content/fields.h"
#include "engine/time/time.h"

namespace cinder {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() { Stop(); }

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip);
  fields("group", group);
  fields("volume", volume);
  fields("pitch", pitch);
  fields("loop", loop);
  fields("playOnEnable", playOnEnable);
  fields("pausesWithGame", pausesWithGame);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  if (clip == nullptr || !IsActiveAndEnabled()) return;
  AudioSystem& system = AudioSystem::Get();
  if (_state == State::Stopped) system._sources.Add(*this);
  _state = State::Playing;
  _time = 0;
  if (!_playback) _playback = system.MakePlayback();
  Sound(true);
}

void AudioSource::Stop() {
  if (_playback) _playback->Stop();
  if (_state != State::Stopped) Finish();
}

void AudioSource::Pause() {
  if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::UnPause() {
  if (_state == State::Paused) _state = State::Playing;
}

void AudioSource::SetClip(const AudioClip* value) {
  Stop();
  clip = value;
}

void AudioSource::SetPitch(float value) { pitch = std::clamp(value, 0.1F, 4.F); }

void AudioSource::Advance(Seconds deltaTime) {
  Sound();
  if (IsHeld()) return;
  _time += deltaTime * pitch;
  if (_time < clip->length) return;
  if (loop) {
    _time = std::fmod(_time, clip->length);
  } else {
    Finish();  // the device may be a little behind, and is left to ring out
  }
}

void AudioSource::Finish() {
  AudioSystem::Get()._sources.Remove(*this);
  _state = State::Stopped;
  _time = 0;
}

void AudioSource::Sound(bool fromTheStart) {
  if (!_playback) return;
  const Playback::Controls controls{volume * AudioMixer::Get().Gain(group), pitch, loop, IsHeld()};
  if (fromTheStart) {
    _playback->Start(*clip, AudioSystem::Get().BufferOf(*clip), controls);
  } else {
    _playback->Apply(controls);
  }
}

bool AudioSource::IsHeld() const {
  return _state == State::Paused || AudioSystem::Get().IsSuspended() || (pausesWithGame && Time::Scale() == 0);
}

}  // namespace cinder
