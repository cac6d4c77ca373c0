/*
 * Gathers events as JSON lines in memory and appends them to a file in batches. A flush comes when
 * the buffer passes its limit, when focus is lost or on request. If writing fails, the lines stay
 * buffered, trimmed to the limit.
 */
#include "services/local/analytics_journal.h"

#include "engine/content/fields.h"
#include "engine/content/json.h"
#include "engine/runtime/host.h"
#include "platform/files.h"

namespace cinder {
namespace {

platform::Status Append(std::string_view lines, uint64_t fileLimit) {
  const std::string& folder = Host::DataFolder();
  if (platform::Status made = platform::CreateFolders(folder); !made) return made;

  const std::string path = fmt::format("{}/{}", folder, AnalyticsJournal::FileName);
  const uint64_t size = platform::FileSize(path).value_or(0);
  // An empty or absent file is never moved aside, even for a batch above the limit. With a limit
  // of 524288, a file of 520000 and a batch of 5000 make 525000, so the file is renamed first.
  if (size > 0 && size + lines.size() > fileLimit) {
    const std::string older = fmt::format("{}/{}", folder, AnalyticsJournal::OlderFileName);
    if (platform::Status moved = platform::Rename(path, older); !moved) return moved;
  }
  return platform::AppendToFile(path, lines);
}

}  // namespace

void AnalyticsJournal::Describe(Fields& fields) {
  fields("bufferLimit", bufferLimit);
  fields("fileLimit", fileLimit);
}

void AnalyticsJournal::OnCreate() { Host::OnFocusLost.Subscribe(this, &AnalyticsJournal::Flush); }

void AnalyticsJournal::Add(std::string_view event, const Value& parameters) {
  _buffer += ToJson(Value::Map({{"event", event}, {"params", parameters}}));
  _buffer += '\n';
  if (std::ssize(_buffer) > bufferLimit) Flush();
}

void AnalyticsJournal::Flush() {
  if (_buffer.empty()) return;
  const platform::Status written = Append(_buffer, fileLimit);
  if (written) {
    _buffer.clear();
  } else {
    // Only the first failure in a row is logged; a successful write rearms the warning.
    if (!_failing) Log::Warning("Analytics could not be written: {}", written.error);
    DropOldestLines();
  }
  _failing = !written;
}

// Removes whole lines from the front, so the rest still parses line by line. A single line above
// the limit leaves the buffer empty.
void AnalyticsJournal::DropOldestLines() {
  while (!_buffer.empty() && std::ssize(_buffer) > bufferLimit) _buffer.erase(0, _buffer.find('\n') + 1);
}

}  // namespace cinder
