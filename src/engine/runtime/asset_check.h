#pragma once

#include <string>
#include <vector>

namespace cinder {

/// Opens each file as the game would: decodes pictures (.png), sounds (.ogg) and fonts (.otf), and compiles fragment
/// shaders (.frag) with the sprite.vert beside them, on an offscreen GL context. Any other file need only be there and
/// hold something. The faults, each naming its file.
std::vector<std::string> CheckAssetFiles(const std::vector<std::string>& files);

}  // namespace cinder
