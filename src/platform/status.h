#pragma once

#include <string>
#include <system_error>

namespace cinder::platform {

/// How a request to the system went. True when it worked; otherwise `error` says what failed and why.
struct [[nodiscard]] Status {
  std::string error;
  std::error_code cause;  // what the system answered, when it was the system that refused

  explicit operator bool() const { return error.empty(); }
};

}  // namespace cinder::platform
