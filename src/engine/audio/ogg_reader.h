#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"
#include "platform/speaker.h"

struct stb_vorbis;

namespace cinder {

/// Decodes a clip's file, piece by piece. A file that cannot be read is logged, and reads as empty.
class OggReader {
 public:
  explicit OggReader(const AudioClip& clip);
  /// Decodes the whole file; the fault, if it cannot be.
  static std::optional<std::string> Check(const std::string& path);
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;
  ~OggReader();

  /// Of the whole clip, all channels counted.
  size_t SampleCount() const;
  /// Decodes as much as fits into `space`. Empty at the end.
  platform::Samples Read(std::span<int16_t> space);
  void Rewind();

 private:
  stb_vorbis* _file = nullptr;
  int _channels = 1;
  int _rate = 0;
};

}  // namespace cinder
