#pragma once

#include <string>
#include <string_view>

#include "engine/base/maths.h"

namespace cinder {

/// `text` within a colour tag, for a label.
std::string Colored(std::string_view text, Color color);

}  // namespace cinder
