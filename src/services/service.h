#pragma once

#include "engine/base/ref.h"

namespace cinder {

/// The base of an outside service's interface. Whichever component provides the service becomes `Instance` when it
/// is created, so a store's build swaps a stand-in for the real thing in content alone.
template <class Interface>
class Service {
 public:
  static inline Ref<Interface> Instance;

  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;
};

}  // namespace cinder
