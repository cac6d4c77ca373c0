#pragma once

#include <string>

namespace cinder::platform {

/// How a request to the system went. True when it worked; otherwise `error` says what failed and why.
struct [[nodiscard]] Status {
  std::string error;

  explicit operator bool() const { return error.empty(); }
};

}  // namespace cinder::platform
