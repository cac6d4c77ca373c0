#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace cinder {

/// One sound or track. A field holds a `const AudioClip*`; content names it: "effects/click", "music/lobby".
class AudioClip {
 public:
  std::string name;
  Seconds length = 0;
  bool isStreamed = false;  // decoded as it plays, not kept in memory
};

/// Every clip that the sound build made. Knowing them takes no device and decodes nothing.
class ClipCatalogue {
 public:
  /// The game's own, read from the assets when first asked for.
  static const ClipCatalogue& Get();
  static std::string FileOf(const AudioClip& clip);

  /// `index` is the text of the sound build's index.txt. Throws `ContentError`, naming `file`, over a broken line.
  ClipCatalogue(const std::string& index, const char* file);

  const AudioClip* Find(std::string_view name) const;
  const std::vector<AudioClip>& All() const { return _clips; }

 private:
  std::vector<AudioClip> _clips;
};

}  // namespace cinder
