#pragma once

namespace cinder {

/// Something that sleeps until it comes into view.
class IActivatable {
 public:
  virtual ~IActivatable() = default;

  virtual void Activate() = 0;
};

}  // namespace cinder
