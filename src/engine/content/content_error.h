#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

#include "engine/base/value.h"

namespace cinder {

/// A fault in content or in a record. Its text begins with the file and the line.
class ContentError : public std::runtime_error {
 public:
  /// For `Validate`, whose caller adds the place.
  explicit ContentError(const std::string& fault) : std::runtime_error(fault) {}
  ContentError(const Place& place, std::string_view fault)
      : std::runtime_error(fmt::format("{}:{}: {}", place.file, place.line, fault)) {}
};

}  // namespace cinder
