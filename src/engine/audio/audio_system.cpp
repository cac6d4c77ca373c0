#include "engine/audio/audio_system.h"

#include <chrono>

#include "engine/audio/audio_source.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/playback.h"
#include "engine/time/time.h"
#include "platform/speaker.h"

namespace cinder {

AudioSystem::AudioSystem(AudioOutput output) {
  if (output == AudioOutput::None) return;
  _speaker = output == AudioOutput::Device ? platform::Speaker::OpenDevice() : platform::Speaker::OpenLoopback();
  if (_speaker) {
    std::vector<const AudioClip*> clips;
    for (const AudioClip& clip : ClipCatalogue::Get().All()) {
      if (!clip.isStreamed) clips.push_back(&clip);
    }
    _effects = std::async(std::launch::async, LoadEffects, std::move(clips));
  } else {
    Log::Warning("There is no audio device, so the game will be silent.");
  }
}

// The buffers go before the speaker does.
AudioSystem::~AudioSystem() {
  if (_effects.valid()) _effects.wait();
}

void AudioSystem::Update() {
  TakeEffects(/*wait=*/false);
  const Seconds deltaTime = Time::Delta(Clock::Unscaled);
  _sources.ForEach([deltaTime](AudioSource& source) { source.Advance(deltaTime); });
  std::erase_if(_tails, [this, deltaTime](Tail& tail) {
    if (!IsSuspended()) tail.controls.gain -= tail.fall * deltaTime;
    if (tail.controls.gain <= 0) return true;
    Sound(tail);
    return false;
  });
}

void AudioSystem::DieAway(std::unique_ptr<Playback> playback, MixerGroup group, const Playback::Controls& controls,
                          Seconds duration) {
  if (controls.gain <= 0 || AudioMixer::Get().Gain(group) <= 0) return;
  _tails.push_back({std::move(playback), group, controls, controls.gain / duration});
}

void AudioSystem::Sound(const Tail& tail) const {
  Playback::Controls controls = tail.controls;
  controls.gain *= AudioMixer::Get().Gain(tail.group);
  controls.paused = IsSuspended();
  tail.playback->Apply(controls);
}

void AudioSystem::SetSuspended(bool suspended) {
  _suspended = suspended;
  // At once, since a game without focus may get no further frame.
  _sources.ForEach([](AudioSource& source) { source.Sound(); });
  for (const Tail& tail : _tails) Sound(tail);
  if (_speaker) _speaker->SetResting(suspended);
}

bool AudioSystem::IsSuspended() const { return _suspended || Time::IsSuspended(); }

std::vector<float> AudioSystem::Listen(Seconds duration) {
  if (!_speaker) return {};
  return _speaker->Listen(static_cast<int>(std::lround(duration * platform::Speaker::LoopbackRate)));
}

std::unique_ptr<Playback> AudioSystem::MakePlayback() const {
  return _speaker ? std::make_unique<Playback>() : nullptr;
}

const platform::SoundBuffer* AudioSystem::BufferOf(const AudioClip& clip) const {
  TakeEffects(/*wait=*/true);
  const auto found = _buffers.find(&clip);
  return found != _buffers.end() ? found->second.get() : nullptr;
}

// The sound output takes buffers from any thread.
AudioSystem::Effects AudioSystem::LoadEffects(std::vector<const AudioClip*> clips) {
  Effects effects;
  Log::RedirectThisThread(
      [&](Severity severity, std::string_view line) { effects.lines.emplace_back(severity, line); });
  std::vector<int16_t> space;
  for (const AudioClip* clip : clips) {
    OggReader reader(*clip);
    space.resize(reader.SampleCount());
    if (!space.empty()) effects.buffers[clip] = std::make_unique<platform::SoundBuffer>(reader.Read(space));
  }
  Log::RedirectThisThread({});
  return effects;
}

void AudioSystem::TakeEffects(bool wait) const {
  if (!_effects.valid() || (!wait && _effects.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) return;
  Effects effects = _effects.get();
  _buffers = std::move(effects.buffers);
  for (const auto& [severity, line] : effects.lines) Log::Write(severity, line);
}

}  // namespace cinder
