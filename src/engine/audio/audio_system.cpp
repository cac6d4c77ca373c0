#include "engine/audio/audio_system.h"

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
    LoadEffects();
  } else {
    Log::Warning("There is no audio device, so the game will be silent.");
  }
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Update() {
  _sources.ForEach([](AudioSource& source) { source.Advance(Time::Delta(Clock::Unscaled)); });
}

void AudioSystem::SetSuspended(bool suspended) {
  _suspended = suspended;
  // At once, since a game without focus may get no further frame.
  _sources.ForEach([](AudioSource& source) { source.Sound(); });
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
  const auto found = _buffers.find(&clip);
  return found != _buffers.end() ? found->second.get() : nullptr;
}

void AudioSystem::LoadEffects() {
  std::vector<int16_t> space;
  for (const AudioClip& clip : ClipCatalogue::Get().All()) {
    if (clip.isStreamed) continue;
    OggReader reader(clip);
    space.resize(reader.SampleCount());
    if (!space.empty()) _buffers[&clip] = std::make_unique<platform::SoundBuffer>(reader.Read(space));
  }
}

}  // namespace cinder
