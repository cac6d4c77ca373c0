#include "engine/audio/ogg_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/base/log.h"

namespace cinder {

OggReader::OggReader(const AudioClip& clip) {
  const std::string path = ClipCatalogue::FileOf(clip);
  _file = stb_vorbis_open_filename(path.c_str(), nullptr, nullptr);
  if (_file == nullptr) {
    Log::Error("{}: cannot be read as Ogg Vorbis", path);
    return;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(_file);
  _channels = std::min(info.channels, 2);
  _rate = static_cast<int>(info.sample_rate);
}

OggReader::~OggReader() {
  if (_file != nullptr) stb_vorbis_close(_file);
}

size_t OggReader::SampleCount() const {
  return _file != nullptr ? size_t{stb_vorbis_stream_length_in_samples(_file)} * _channels : 0;
}

platform::Samples OggReader::Read(std::span<int16_t> space) {
  if (_file == nullptr) return {};
  const size_t frames =
      stb_vorbis_get_samples_short_interleaved(_file, _channels, space.data(), static_cast<int>(space.size()));
  return {space.first(frames * _channels), _channels, _rate};
}

void OggReader::Rewind() {
  if (_file != nullptr) stb_vorbis_seek_start(_file);
}

}  // namespace cinder
