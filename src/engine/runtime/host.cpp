/*
 * Returns the version from `CINDERLINE_VERSION`, a macro that must be defined when this is
 * compiled.
 */
#include "engine/runtime/host.h"

namespace cinder {

std::string_view Host::Version() { return CINDERLINE_VERSION; }

}  // namespace cinder
