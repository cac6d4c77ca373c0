#pragma once

#include "engine/base/value.h"

namespace cinder {

/// A definition with its "extends" and "params" worked out. Its children are merged, but not yet worked out themselves.
Value Inherit(const Value& definition);

/// `change` laid over `base`: maps merge, children merge by name, and anything else is replaced.
Value Merged(const Value& base, const Value& change);

}  // namespace cinder
