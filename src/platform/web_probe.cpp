/*
 * Sends one HEAD request through libcurl's multi interface, so that a caller's loop can drive it
 * without blocking. The constructor configures and queues the request, and each Poll moves it on
 * until it is reached or failed; from then on Poll returns the stored result.
 */
#include "platform/web_probe.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace cinder::platform {

WebProbe::WebProbe(const std::string& url, float timeoutSeconds) {
  // Runs once per process, and later probes reuse the outcome.
  static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (started) {
    _transfers = curl_multi_init();
    _request = curl_easy_init();
  }
  if (_transfers == nullptr || _request == nullptr) {
    _result = Result::Failed;
    return;
  }
  curl_easy_setopt(_request, CURLOPT_URL, url.c_str());
  curl_easy_setopt(_request, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(_request, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  curl_easy_setopt(_request, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(_request, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(_request, CURLOPT_NOSIGNAL, 1L);
  // To libcurl a timeout of 0 means no limit, so 0.0002 seconds, which rounds to 0, becomes 1 ms.
  curl_easy_setopt(_request, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeoutSeconds * 1000)));
  // Otherwise giving up would wait for a name look-up that hangs.
  curl_easy_setopt(_request, CURLOPT_QUICK_EXIT, 1L);
  if (curl_multi_add_handle(_transfers, _request) != CURLM_OK) _result = Result::Failed;
}

WebProbe::~WebProbe() {
  curl_multi_remove_handle(_transfers, _request);
  curl_easy_cleanup(_request);
  curl_multi_cleanup(_transfers);
}

WebProbe::Result WebProbe::Poll() {
  if (_result != Result::Pending) return _result;
  int count = 0;
  if (curl_multi_perform(_transfers, &count) != CURLM_OK) {
    _result = Result::Failed;
  } else if (const CURLMsg* done = curl_multi_info_read(_transfers, &count)) {
    _result = done->data.result == CURLE_OK ? Result::Reached : Result::Failed;
  }
  return _result;
}

}  // namespace cinder::platform
