#pragma once

#include <optional>
#include <vector>

#include "engine/audio/ogg_reader.h"
#include "platform/speaker.h"

namespace cinder {

/// The audible half of an `AudioSource`: its voice on the speaker, and the decoder of a streamed clip.
class Playback {
 public:
  struct Controls {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
  };

  /// `buffer` is null for a clip that is streamed.
  void Start(const AudioClip& clip, const platform::SoundBuffer* buffer, const Controls& controls);
  /// Also keeps a stream fed, so it is due every frame.
  void Apply(const Controls& controls);
  void Stop();

 private:
  void FeedStream(bool loop);

  platform::Voice _voice;
  std::optional<OggReader> _stream;
  std::vector<int16_t> _piece;
};

}  // namespace cinder
