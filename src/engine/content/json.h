#pragma once

#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace cinder {

/// Parses JSON, comments allowed, noting `file` and the line in every value. Throws `ContentError`.
Value ParseJson(std::string_view text, std::string_view file = "");

/// On one line unless `indent` is 0 or more.
std::string ToJson(const Value& value, int indent = -1);

}  // namespace cinder
