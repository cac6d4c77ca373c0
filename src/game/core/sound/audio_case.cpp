/*
 * Ties one clip to one source for as long as the handle lives. Playback goes straight to the
 * source, while both kinds of fade meet in FadeTo, which ends the earlier fade before it starts
 * another. The custom handle adds volume and pitch, and leaves its release to AudioController.
 */
#include "game/core/sound/audio_case.h"

#include "engine/audio/audio_source.h"
#include "game/core/sound/audio_controller.h"
#include "game/core/vornhale/tween.h"

namespace cinder {

AudioCase::AudioCase(const AudioClip& clip, AudioSource& source, AudioType type) : source(source), type(type) {
  source.SetClip(&clip);
}

// The source goes on to another sound, which must not inherit the fade.
AudioCase::~AudioCase() {
  if (_fade) _fade->Kill();
}

void AudioCase::Play() const { source->Play(); }

void AudioCase::Stop() {
  source->Stop();
  _endWait.Cancel();
}

void AudioCase::FadeIn(float volume, Seconds fadeTime) {
  source->SetVolume(0);
  FadeTo(volume, fadeTime);
}

void AudioCase::OnComplete(std::function<void()> onAudioEnded) {
  _endWait.Cancel();
  _endWait = After(this, source->Clip()->length, std::move(onAudioEnded));
}

void AudioCase::FadeTo(float volume, Seconds fadeTime) {
  if (_fade) _fade->Kill();
  _fade = Vornhale::DOVolume(*source, volume, {.duration = fadeTime});
}

void AudioCaseCustom::Play(float volume, float pitch) const {
  source->SetVolume(volume);
  source->SetPitch(pitch);
  Play();
}

void AudioCaseCustom::ReleaseCustomSource(Seconds fadeTime) {
  // The controller destroys this handle within the call, so no member may be used after it.
  AudioController::Instance->ReleaseCustomSource(this, fadeTime);
}

}  // namespace cinder
