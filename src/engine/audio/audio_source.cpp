/*
 * Keeps a clip's position by adding up frame time, and passes gain, pitch, loop and pause on to a
 * playback if there is one. Play enters the source in the audio system's list, whose update calls
 * Advance each frame until Finish takes it out again. State and time move the same way with or
 * without a playback.
 */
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
  fields("fadeIn", fadeIn);
  fields("fadeOut", fadeOut);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  if (clip == nullptr || !IsActiveAndEnabled()) return;
  if (_state == State::Playing && fadeOut > 0) Stop();  // so that what it played can die away
  AudioSystem& system = AudioSystem::Get();
  // A source that is paused or restarted without a fade is still in the list, so only a stopped
  // one is added.
  if (_state == State::Stopped) system._sources.Add(*this);
  _state = State::Playing;
  _time = 0;
  _swell = fadeIn > 0 ? 0 : 1;
  if (!_playback) _playback = system.MakePlayback();
  Sound(true);
}

void AudioSource::Stop() {
  // A held source is silent already, so it is cut off instead of fading.
  if (_playback && _state == State::Playing && fadeOut > 0 && !IsHeld()) {
    Playback::Controls own = Controls();
    // The group's gain is left out because the tail multiplies by it every frame; with it here it
    // would count twice.
    own.gain = volume * _swell;
    AudioSystem::Get().DieAway(std::move(_playback), group, own, fadeOut);
  } else if (_playback) {
    _playback->Stop();
  }
  if (_state != State::Stopped) Finish();
}

void AudioSource::Pause() {
  // The device hears of this at the next Advance.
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
  if (!IsHeld() && _swell < 1) _swell = std::min(_swell + deltaTime / fadeIn, 1.F);
  // Comes before the held check, so that a new pause still reaches the device.
  Sound();
  if (IsHeld()) return;
  _time += deltaTime * pitch;
  if (_time < clip->length) return;
  if (loop) {
    // Keeps the overshoot: in a clip of 2 s, 2.03 goes on at 0.03.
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

Playback::Controls AudioSource::Controls() const {
  return {volume * _swell * AudioMixer::Get().Gain(group), pitch, loop, IsHeld()};
}

void AudioSource::Sound(bool fromTheStart) {
  if (!_playback) return;
  const Playback::Controls controls = Controls();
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
