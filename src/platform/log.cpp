/*
 * Maps the program's log levels to SDL priorities and hands each line to SDL's logger.
 */
#include "platform/log.h"

#include <SDL_log.h>

namespace cinder::platform {
namespace {

SDL_LogPriority PriorityOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return SDL_LOG_PRIORITY_INFO;
    case LogLevel::Warning: return SDL_LOG_PRIORITY_WARN;
    case LogLevel::Error: break;
  }
  return SDL_LOG_PRIORITY_ERROR;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  // The precision ends the read, since a string_view need not be null-terminated.
  SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, PriorityOf(level), "%.*s", static_cast<int>(line.size()), line.data());
}

}  // namespace cinder::platform
