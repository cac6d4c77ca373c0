/*
 * Plays sounds on a fixed set of sources that Init makes, so Init must come first. Effects take a
 * source from one of two pools and are then forgotten. Music has one looping source, whose fades
 * share musicFadeTween. A custom sound moves a source from customQueue into a handle that the
 * controller owns, and its release brings the source back. Fades to silence end in a callback that
 * clears or pauses the source, so a music command kills the earlier fade before it goes on.
 */
#include "game/core/sound/audio_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "game/core/game_logger.h"
#include "game/core/sound/sounds.h"
#include "game/core/vornhale/tween.h"

namespace cinder {
namespace {

void Start(AudioSource& source, const AudioClip& clip, float volume, float pitch) {
  source.SetClip(&clip);
  source.SetVolume(volume);
  source.SetPitch(pitch);
  source.Play();
}

void Clear(AudioSource& source) { source.SetClip(nullptr); }

/// Fades to silence and then calls `finish`; with no time to fade, calls it at once.
Ref<Vornhale::TweenCase> FadeOut(AudioSource& source, Seconds fadeTime, const std::function<void()>& finish) {
  if (fadeTime > 0) return Vornhale::DOVolume(source, 0, {.duration = fadeTime}).OnComplete(finish);
  finish();
  return nullptr;
}

}  // namespace

AudioSource& AudioController::Pool::Take() {
  const auto idle = std::ranges::find_if(sources, [](const Ref<AudioSource>& source) { return !source->IsPlaying(); });
  if (idle != sources.end()) return **idle;
  // With all four busy, the cuts go to 0, 1, 2, 3 and then 0 again; the index moves only on a cut.
  // The pool must not be empty, or the remainder would divide by zero.
  return *sources[std::exchange(nextToCut, (nextToCut + 1) % sources.size())];
}

void AudioController::Pool::StopAll() {
  for (const Ref<AudioSource>& source : sources) Clear(*source);
}

void AudioController::Init(const AudioSettings* settings) {
  if (Instance) {
    GameLogger::LogWarning("[AudioController]: Already initialized!");
    return;
  }
  if (settings == nullptr) {
    GameLogger::LogError("[AudioController]: AudioSettings is NULL!");
    return;
  }
  Instance = this;
  // AddSource reads the groups and the crossfade from here, so this comes before the sources are
  // made.
  _settings = settings;
  for (const auto& [group, decibels] : settings->groupTrims) AudioMixer::Get().SetTrim(group, decibels);
  for (size_t i = 0; i < AUDIO_SFX_COUNT; ++i) _effects.sources.emplace_back(AddSource(AudioType::Sound));
  for (size_t i = 0; i < AUDIO_PERSISTENT_COUNT; ++i) _persistent.sources.emplace_back(AddSource(AudioType::Sound));
  for (size_t i = 0; i < AUDIO_CUSTOM_COUNT; ++i) customQueue.emplace_back(AddSource(AudioType::Sound));
  currentMusicSource = AddSource(AudioType::Music);
}

void AudioController::PlaySound(const AudioClip* clip, float volume, float pitch, bool persistent) {
  if (clip == nullptr) {
    GameLogger::LogError("[AudioController]: SFX clip is null");
    return;
  }
  Start((persistent ? _persistent : _effects).Take(), *clip, volume, pitch);
}

void AudioController::PlaySoundRandomPitch(const AudioClip* clip, float volume, bool randomPitch, bool persistent) {
  PlaySound(clip, volume, randomPitch ? AudioControllerSoundExtensions::RandomPitch() : 1, persistent);
}

void AudioController::PlayMusic(const AudioClip* clip, float volume) {
  if (clip == nullptr) {
    GameLogger::LogError("[AudioController]: Music clip is null");
    return;
  }
  // A fade-out left running would go on to lower the new track and then pause or clear it.
  KillMusicFade();
  Start(*currentMusicSource, *clip, volume, 1);
}

void AudioController::PauseMusic(Seconds fadeTime) {
  if (!currentMusicSource->IsPlaying()) return;
  KillMusicFade();
  musicFadeTween = FadeOut(*currentMusicSource, fadeTime, [this] { currentMusicSource->Pause(); });
}

void AudioController::ResumeMusic(Seconds fadeTime) {
  if (currentMusicSource->Clip() == nullptr) return;
  KillMusicFade();
  // A faded pause leaves the volume at 0, so it is set again here: at once to musicVolume, or from
  // 0 up to it over fadeTime.
  currentMusicSource->SetVolume(fadeTime > 0 ? 0 : musicVolume);
  currentMusicSource->UnPause();
  if (fadeTime > 0) musicFadeTween = Vornhale::DOVolume(*currentMusicSource, musicVolume, {.duration = fadeTime});
}

void AudioController::StopMusic(Seconds fadeTime) {
  KillMusicFade();
  // Once the clip is cleared there is nothing to resume: ResumeMusic returns when it finds none.
  musicFadeTween = FadeOut(*currentMusicSource, fadeTime, [this] { Clear(*currentMusicSource); });
}

Ref<AudioCaseCustom> AudioController::PlayCustomSound(const AudioClip* clip, float volume, float pitch,
                                                      bool autoRelease) {
  if (clip == nullptr) {
    GameLogger::LogError("[AudioController]: Custom clip is null");
    return nullptr;
  }
  AudioSource* source = TakeCustomSource();
  if (source == nullptr) return nullptr;
  // The handle is boxed, so this reference stays valid when the vector grows.
  AudioCaseCustom& sound =
      *activeCustomSourcesCases.emplace_back(std::make_unique<AudioCaseCustom>(*clip, *source, autoRelease));
  sound.Play(volume, pitch);
  return sound;
}

void AudioController::ReleaseCustomSource(Ref<AudioCaseCustom> sound, Seconds fadeTime) {
  if (!sound) return;
  // Copied first, since the erase below destroys the handle and its own Ref to the source. That
  // also kills the handle's fade before the new one starts.
  const Ref<AudioSource> source = sound->source;
  std::erase_if(activeCustomSourcesCases,
                [released = sound.get()](const auto& inUse) { return inUse.get() == released; });
  // While it fades, the source is in neither list, so no new custom sound can take it.
  FadeOut(*source, fadeTime, [this, source] {
    Clear(*source);
    customQueue.push_back(source);
  });
}

void AudioController::ReleaseCustomStreams() {
  // Backwards, since each release erases its entry and shifts the later ones down.
  for (size_t i = activeCustomSourcesCases.size(); i-- > 0;) {
    if (activeCustomSourcesCases[i]->autoRelease) ReleaseCustomSource(*activeCustomSourcesCases[i], 0);
  }
}

AudioSource& AudioController::AddSource(AudioType type) {
  const bool isMusic = type == AudioType::Music;
  auto& source = GetObject().Add<AudioSource>();
  source.SetGroup(isMusic ? _settings->musicGroup : _settings->sfxGroup);
  source.SetLoop(isMusic);
  if (isMusic) source.SetFades(_settings->musicCrossfade, _settings->musicCrossfade);
  return source;
}

AudioSource* AudioController::TakeCustomSource() {
  // With no time to fade, the release puts the source back in the queue before it returns, so the
  // oldest custom sound gives way at once.
  if (customQueue.empty() && !activeCustomSourcesCases.empty())
    ReleaseCustomSource(*activeCustomSourcesCases.front(), 0);
  if (customQueue.empty()) return nullptr;  // both are still fading out
  AudioSource* source = customQueue.front();
  customQueue.erase(customQueue.begin());
  return source;
}

void AudioController::KillMusicFade() {
  if (musicFadeTween) musicFadeTween->Kill();
}

}  // namespace cinder
