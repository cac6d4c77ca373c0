#pragma once

#include <string>

#include "engine/base/random.h"

namespace cinder {

/// The text of a save file, damaged: mostly in its values, so that it still parses, and sometimes in its bytes.
std::string MutatedSave(const std::string& save, Random& dice);

}  // namespace cinder
