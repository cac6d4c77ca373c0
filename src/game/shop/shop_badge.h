#pragma once

namespace cinder {

/// Whether the shop has something to give away: the daily special, the large chest or the free coins.
bool HasAnyFree();

}  // namespace cinder
