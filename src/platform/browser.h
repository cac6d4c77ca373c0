#pragma once

#include <string>

#include "platform/status.h"

namespace cinder::platform {

/// Shows an http or https page in the user's browser. Any other address is refused, and no shell sees it.
Status OpenUrl(const std::string& url);

}  // namespace cinder::platform
