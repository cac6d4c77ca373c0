/*
 * Gives each line to one taker: the calling thread's sink, else the shared sink, else the
 * platform's log, which muted lines do not reach.
 */
#include "engine/base/log.h"

#include <cstdlib>
#include <utility>

#include "platform/log.h"

namespace cinder {
namespace {

int errorCount = 0;
Log::Sink currentSink;
thread_local Log::Sink threadSink;

platform::LogLevel LevelOf(Severity severity) {
  if (severity == Severity::Error) return platform::LogLevel::Error;
  return severity == Severity::Warning ? platform::LogLevel::Warning : platform::LogLevel::Info;
}

}  // namespace

void Log::Write(Severity severity, std::string_view line, bool muted) {
  if (threadSink) {
    threadSink(severity, line);
    // Leaves before the count, so a line that the main thread writes again counts once.
    return;
  }
  if (severity == Severity::Error) ++errorCount;
  if (currentSink) {
    currentSink(severity, line);
  } else if (!muted) {
    platform::WriteLog(LevelOf(severity), line);
  }
}

int Log::ErrorCount() { return errorCount; }

// The old sink is returned so that the caller can put it back.
Log::Sink Log::Redirect(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

void Log::RedirectThisThread(Sink sink) { threadSink = std::move(sink); }

void Fatal(std::string_view reason) {
  // Goes past the sinks, so a redirected log cannot swallow the reason.
  platform::WriteLog(platform::LogLevel::Error, reason);
  std::abort();
}

}  // namespace cinder
