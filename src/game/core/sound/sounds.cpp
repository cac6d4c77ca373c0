/*
 * Turns sound and track ids into clips and passes them to AudioController::Instance. Without a
 * controller or a clip, a request to play logs an error and starts nothing. Music also keeps
 * currentTrack, which holds the last track switched to until StopMusic empties it, so that asking
 * for the same track again does not restart it.
 */
#include "game/core/sound/sounds.h"

#include "engine/base/random.h"
#include "game/core/game_logger.h"

namespace cinder {
namespace {

AudioController* Controller() {
  if (!AudioController::Instance) GameLogger::LogError("[AudioController]: Not initialized, cannot play sound");
  return AudioController::Instance;
}

const AudioClip* FindClip(const AudioController& audio, SoundEffectType type) {
  const AudioClip* clip = audio.GetSounds().ClipFor(type);
  if (clip == nullptr) GameLogger::LogError("[AudioController]: Clip for {} is null or not configured", type);
  return clip;
}

}  // namespace

void AudioControllerSoundExtensions::Play(SoundEffectType type, float volume, bool randomPitch, bool persistent) {
  AudioController* audio = Controller();
  if (audio == nullptr) return;
  // Looked up once, since an id with variants may give another clip the next time.
  if (const AudioClip* clip = FindClip(*audio, type))
    audio->PlaySoundRandomPitch(clip, volume, randomPitch, persistent);
}

Ref<AudioCaseCustom> AudioControllerSoundExtensions::PlayCustom(SoundEffectType type, float volume, float pitch) {
  AudioController* audio = AudioController::Instance;
  if (audio == nullptr) {
    GameLogger::LogError("[AudioController]: Not initialized, cannot play custom sound");
    return nullptr;
  }
  const AudioClip* clip = FindClip(*audio, type);
  // The last argument marks the sound autoRelease, so ReleaseCustomStreams ends it too, not only
  // its caller.
  return clip != nullptr ? audio->PlayCustomSound(clip, volume, pitch, true) : nullptr;
}

const AudioClip* AudioControllerSoundExtensions::PickRandom(const std::vector<const AudioClip*>& clips) {
  return clips.empty() ? nullptr : Random::Cosmetic().Pick(clips);
}

float AudioControllerSoundExtensions::RandomPitch() {
  constexpr FloatRange Pitches{0.9F, 1.1F};
  return Pitches.GetRandomValue(Random::Cosmetic());
}

void AudioControllerExtensions::SwitchMusic(MusicTrackType track) {
  AudioController* audio = Controller();
  // A pause leaves currentTrack set, so switching to the paused track does nothing; ResumeMusic
  // brings it back.
  if (audio == nullptr || CurrentTrack() == track) return;
  const AudioClip* clip = audio->GetMusic().ClipFor(track);
  // Checked before the old track is stopped, so on this path it plays on and stays the current
  // one.
  if (clip == nullptr) {
    GameLogger::LogError("[AudioControllerExtensions]: AudioClip для {} не найден!", track);
    return;
  }
  audio->StopMusic(0);
  audio->PlayMusic(clip, AudioController::musicVolume);
  *currentTrack = track;
}

void AudioControllerExtensions::PauseMusic(Seconds fadeTime) {
  if (AudioController* audio = Controller()) audio->PauseMusic(fadeTime);
}

void AudioControllerExtensions::ResumeMusic(Seconds fadeTime) {
  if (AudioController* audio = Controller()) audio->ResumeMusic(fadeTime);
}

void AudioControllerExtensions::StopMusic(Seconds fadeTime) {
  if (AudioController* audio = Controller()) audio->StopMusic(fadeTime);
  // Emptied at once, though the fade may still run, so a switch to the same track starts it
  // afresh.
  currentTrack->reset();
}

}  // namespace cinder
