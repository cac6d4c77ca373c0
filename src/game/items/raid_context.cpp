/*
 * Holds the raid context that callers share, built on first use.
 */
#include "game/items/raid_context.h"

namespace cinder {

RaidContext& RaidContext::Get() {
  static PerGame<RaidContext> context{RaidContext()};
  return *context;
}

}  // namespace cinder
