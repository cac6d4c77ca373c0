/*
 * Decodes Ogg Vorbis files through stb_vorbis into 16-bit samples, in pieces as large as the
 * caller's space. Each Read goes on where the last one ended, until Rewind. If opening fails the
 * handle stays null, and the later calls test for that and act as if the clip were empty. Check
 * uses a decoder of its own.
 */
#include "engine/audio/ogg_reader.h"

#include <array>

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
  // Files with more channels are read as stereo.
  _channels = std::min(info.channels, 2);
  _rate = static_cast<int>(info.sample_rate);
}

std::optional<std::string> OggReader::Check(const std::string& path) {
  int error = 0;
  stb_vorbis* file = stb_vorbis_open_filename(path.c_str(), &error, nullptr);
  if (file == nullptr) return fmt::format("{}: cannot be read as Ogg Vorbis (error {})", path, error);
  const unsigned expected = stb_vorbis_stream_length_in_samples(file);
  constexpr int Channels = 2;
  std::array<int16_t, size_t{4096} * Channels> space{};
  size_t decoded = 0;
  // Starts at 1 only to enter the loop; the closing 0 adds nothing to the sum.
  for (int frames = 1; frames > 0; decoded += frames) {
    frames = stb_vorbis_get_samples_short_interleaved(file, Channels, space.data(), static_cast<int>(space.size()));
  }
  stb_vorbis_close(file);
  if (decoded == 0) return path + ": holds no sound";
  if (decoded != expected) return fmt::format("{}: breaks off after {} of {} samples", path, decoded, expected);
  return std::nullopt;
}

OggReader::~OggReader() {
  if (_file != nullptr) stb_vorbis_close(_file);
}

size_t OggReader::SampleCount() const {
  // The library counts per channel, so 1000 stereo frames are 2000 samples.
  return _file != nullptr ? size_t{stb_vorbis_stream_length_in_samples(_file)} * _channels : 0;
}

platform::Samples OggReader::Read(std::span<int16_t> space) {
  if (_file == nullptr) return {};
  const size_t frames =
      stb_vorbis_get_samples_short_interleaved(_file, _channels, space.data(), static_cast<int>(space.size()));
  // Frames become samples again: 100 in stereo fill the first 200 places.
  return {space.first(frames * _channels), _channels, _rate};
}

void OggReader::Rewind() {
  if (_file != nullptr) stb_vorbis_seek_start(_file);
}

}  // namespace cinder
