#pragma once

#include <string>

namespace cinder::platform {

/// One HEAD request to an http or https address, to learn whether the web can be reached. It never blocks.
class WebProbe {
 public:
  enum class Result { Pending, Reached, Failed };

  WebProbe(const std::string& url, float timeoutSeconds);
  WebProbe(const WebProbe&) = delete;
  WebProbe& operator=(const WebProbe&) = delete;
  ~WebProbe();

  /// Moves the request on. No connection, no answer in time and an error status all fail.
  Result Poll();

 private:
  void* _transfers = nullptr;
  void* _request = nullptr;
  Result _result = Result::Pending;
};

}  // namespace cinder::platform
