#pragma once

#include <string>

#include "engine/base/named_enum.h"

namespace cinder::Kestrune {

NAMED_ENUM(EAdType, REWARDED, INTER, BANNER);

/// The answer to a request to show an advert. The finish callback runs only after `OK`.
NAMED_ENUM(EResultCode, OK, NOT_LOADED, ADS_FREE, ON_COOLDOWN, ERROR);

/// One advert request, as analytics hears of it.
struct AdInfo {
  std::string placement;
  EAdType adType = EAdType::REWARDED;
  bool hasInternet = true;
  std::string availability = "available";  // or "not_available", "watched", "canceled", "waited"
};

}  // namespace cinder::Kestrune
