#pragma once

#include <string_view>

namespace cinder::platform {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the system's log, which on a desktop is standard error.
void WriteLog(LogLevel level, std::string_view line);

}  // namespace cinder::platform
