#pragma once

#include <string>
#include <string_view>

#include "engine/base/value.h"
#include "engine/scene/component.h"

namespace cinder {

/// Where the local analytics services send their events: a file in the data folder, one JSON object a line.
/// Lines wait in memory until a flush, the loss of focus or a full buffer.
class AnalyticsJournal : public Component {
 public:
  static constexpr std::string_view FileName = "analytics.jsonl";
  static constexpr std::string_view OlderFileName = "analytics.1.jsonl";

  void Describe(Fields& fields) override;
  void OnCreate() override;

  void Add(std::string_view event, const Value& parameters);
  /// After a failure the lines stay for the next try.
  void Flush();

 private:
  void DropOldestLines();

  int bufferLimit = 32 * 1024;  // bytes
  int fileLimit = 512 * 1024;   // bytes; a fuller file takes the place of the older one

  std::string _buffer;
  bool _failing = false;
};

}  // namespace cinder
