#include "engine/audio/playback.h"

namespace cinder {
namespace {

/// About a tenth of a second of stereo. A voice holds eight, which outlasts the loading of a level.
constexpr size_t SamplesInPiece = 8192;

}  // namespace

void Playback::Start(const AudioClip& clip, const platform::SoundBuffer* buffer, const Controls& controls) {
  Stop();
  // The device mixes on a thread of its own, which must not hear the first samples at the last sound's level.
  _voice.SetGain(controls.gain);
  _voice.SetPitch(controls.pitch);
  if (buffer != nullptr) {
    _voice.Play(*buffer);
  } else if (clip.isStreamed) {
    _stream.emplace(clip);
    _piece.resize(SamplesInPiece);
  }
  Apply(controls);
}

void Playback::Apply(const Controls& controls) {
  _voice.SetGain(controls.gain);
  _voice.SetPitch(controls.pitch);
  _voice.SetLooping(controls.loop && !_stream);
  _voice.SetPaused(controls.paused);
  if (_stream && !controls.paused) FeedStream(controls.loop);
}

void Playback::Stop() {
  _voice.Stop();
  _stream.reset();
}

void Playback::FeedStream(bool loop) {
  while (_voice.IsHungry()) {
    platform::Samples samples = _stream->Read(_piece);
    if (samples.data.empty() && loop) {
      _stream->Rewind();
      samples = _stream->Read(_piece);
    }
    if (samples.data.empty()) return;
    _voice.Feed(samples);
  }
}

}  // namespace cinder
