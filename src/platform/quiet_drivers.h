#pragma once

namespace cinder::platform {

/// Discards standard error while it lives. The system's drivers each print a page about the devices that they lack.
class QuietDrivers {
 public:
  QuietDrivers();
  QuietDrivers(const QuietDrivers&) = delete;
  QuietDrivers& operator=(const QuietDrivers&) = delete;
  ~QuietDrivers();

 private:
  int _original;
};

}  // namespace cinder::platform
