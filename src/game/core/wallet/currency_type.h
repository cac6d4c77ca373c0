#pragma once

#include "engine/base/named_enum.h"

namespace cinder {

/// `Premium` is diamonds, an `ADTicket` stands in for a rewarded advert, and `RaidCoin` lasts for one raid.
NAMED_ENUM(CurrencyType, Coin, Premium, ADTicket, RaidCoin, Energy, MegaChestTicket);

}  // namespace cinder
