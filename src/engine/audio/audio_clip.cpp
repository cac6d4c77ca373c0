/*
 * Builds the list of known sounds from an index text, one clip per line, and finds clips in it by
 * name. The game's own index is read from the assets on first use, and one that is missing or
 * malformed throws.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/content/content_error.h"
#include "platform/files.h"

namespace cinder {
namespace {

std::string SoundFolder() { return platform::AssetsFolder() + "/sound/"; }

ClipCatalogue ReadCatalogue() {
  const std::string path = SoundFolder() + "index.txt";
  const std::optional<std::string> index = platform::ReadFile(path);
  if (!index) throw ContentError(path + ": cannot be read");
  return {*index, path.c_str()};
}

}  // namespace

const ClipCatalogue& ClipCatalogue::Get() {
  // If reading throws, the static stays unbuilt and the next call tries again.
  static const ClipCatalogue catalogue = ReadCatalogue();
  return catalogue;
}

std::string ClipCatalogue::FileOf(const AudioClip& clip) { return SoundFolder() + clip.name + ".ogg"; }

ClipCatalogue::ClipCatalogue(const std::string& index, const char* file) {
  std::istringstream lines(index);
  std::string text;
  for (int line = 1; std::getline(lines, text); ++line) {
    AudioClip& clip = _clips.emplace_back();
    std::istringstream words(text);
    // The streamed flag must be 0 or 1, as in "effects/click 0.2 0"; a blank line is a fault too.
    if (!(words >> clip.name >> clip.length >> clip.isStreamed) || clip.length <= 0) {
      throw ContentError({file, line}, "expected a name, a length and whether the clip is streamed");
    }
  }
}

const AudioClip* ClipCatalogue::Find(std::string_view name) const {
  const auto found = std::ranges::find(_clips, name, &AudioClip::name);
  return found != _clips.end() ? &*found : nullptr;
}

}  // namespace cinder
