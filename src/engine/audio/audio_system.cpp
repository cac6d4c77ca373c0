/*
 * Each update decodes a slice of the waiting effects, advances the listed sources, then lowers the
 * tails that stopped sources left behind. Clips that are not streamed wait in one queue, whose
 * front is decoded piece by piece until it becomes a buffer. A source that needs its clip sooner
 * gets it moved to the front and finished on the spot. Without a speaker nothing is queued and no
 * playback is made, yet the sources still advance.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <span>

#include "engine/audio/audio_source.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/playback.h"
#include "engine/time/time.h"
#include "platform/speaker.h"

namespace cinder {
namespace {

// Of all channels. About half a millisecond's work on a desktop; all the effects take about eighty frames.
constexpr size_t SamplesDecodedAFrame = 32768;

}  // namespace

struct AudioSystem::Loading {
  explicit Loading(const AudioClip& clip) : clip(&clip), reader(clip), samples(reader.SampleCount()) {}

  const AudioClip* clip;
  // Must stay above `samples`, whose size is asked of it during construction.
  OggReader reader;
  std::vector<int16_t> samples;
  size_t decoded = 0;
  platform::Samples format;  // all but the data
};

AudioSystem::AudioSystem(AudioOutput output) {
  if (output == AudioOutput::None) return;
  _speaker = output == AudioOutput::Device ? platform::Speaker::OpenDevice() : platform::Speaker::OpenLoopback();
  if (_speaker) {
    for (const AudioClip& clip : ClipCatalogue::Get().All()) {
      if (!clip.isStreamed) _notLoaded.push_back(&clip);
    }
  } else {
    Log::Warning("There is no audio device, so the game will be silent.");
  }
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Update() {
  LoadEffects(SamplesDecodedAFrame);
  // Unscaled, so sounds carry on at a time scale of 0; sources that should wait for the game check
  // the scale themselves.
  const Seconds deltaTime = Time::Delta(Clock::Unscaled);
  _sources.ForEach([deltaTime](AudioSource& source) { source.Advance(deltaTime); });
  std::erase_if(_tails, [this, deltaTime](Tail& tail) {
    // The gain falls in a straight line: 0.8 over 2 s loses 0.4 a second. It stands still while
    // suspended, so the rest of the fade is heard afterwards.
    if (!IsSuspended()) tail.controls.gain -= tail.fall * deltaTime;
    if (tail.controls.gain <= 0) return true;
    Sound(tail);
    return false;
  });
}

void AudioSystem::DieAway(std::unique_ptr<Playback> playback, MixerGroup group, const Playback::Controls& controls,
                          Seconds duration) {
  // An inaudible tail is not kept: the playback was handed over, so it is destroyed on return.
  // `duration` must be above 0, which Stop has checked.
  if (controls.gain <= 0 || AudioMixer::Get().Gain(group) <= 0) return;
  _tails.push_back({std::move(playback), group, controls, controls.gain / duration});
}

void AudioSystem::Sound(const Tail& tail) const {
  Playback::Controls controls = tail.controls;
  // Taken afresh each time, so a change in the mixer is heard during a fade too.
  controls.gain *= AudioMixer::Get().Gain(tail.group);
  controls.paused = IsSuspended();
  tail.playback->Apply(controls);
}

void AudioSystem::SetSuspended(bool suspended) {
  // Set first, since the calls below read it through IsSuspended.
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
  if (const auto waiting = std::ranges::find(_notLoaded, &clip); waiting != _notLoaded.end()) {
    // Its turn is brought forward; one that was begun begins again when its own comes.
    if (waiting != _notLoaded.begin()) std::rotate(_notLoaded.begin(), waiting, waiting + 1);
    while (!_notLoaded.empty() && _notLoaded.front() == &clip) LoadEffects(SamplesDecodedAFrame);
  }
  const auto found = _buffers.find(&clip);
  // Null for a streamed clip, which was never queued, and for one that yielded no samples.
  return found != _buffers.end() ? found->second.get() : nullptr;
}

void AudioSystem::LoadEffects(size_t samples) const {
  while (samples > 0 && !_notLoaded.empty()) {
    const AudioClip& clip = *_notLoaded.front();
    // If another clip was moved to the front, the one half done is dropped here.
    if (!_loading || _loading->clip != &clip) _loading = std::make_unique<Loading>(clip);
    const std::span<int16_t> rest = std::span(_loading->samples).subspan(_loading->decoded);
    const platform::Samples read = _loading->reader.Read(rest.first(std::min(samples, rest.size())));
    _loading->decoded += read.data.size();
    // The inner minimum stops the unsigned budget from wrapping below 0, and an empty read still
    // costs one.
    samples -= std::min(samples, std::max(read.data.size(), size_t{1}));
    // The last read may be empty and without a format, so the format of one that held sound is
    // kept.
    if (!read.data.empty()) _loading->format = read;
    // A clip is done once its expected count is reached or a read comes back empty.
    if (!read.data.empty() && _loading->decoded < _loading->samples.size()) continue;
    if (_loading->decoded > 0) {
      // Cut to what was really decoded, which may be less than the file promised.
      const platform::Samples whole{std::span(_loading->samples).first(_loading->decoded), _loading->format.channels,
                                    _loading->format.rate};
      _buffers[&clip] = std::make_unique<platform::SoundBuffer>(whole);
    }
    _loading.reset();
    _notLoaded.erase(_notLoaded.begin());
  }
}

}  // namespace cinder
