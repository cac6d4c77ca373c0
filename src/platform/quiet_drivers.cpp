/*
 * Points standard error at /dev/null for the object's lifetime, then restores it from a saved
 * duplicate.
 */
#include "platform/quiet_drivers.h"

#include <fcntl.h>
#include <unistd.h>

namespace cinder::platform {

QuietDrivers::QuietDrivers() : _original(dup(STDERR_FILENO)) {
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  // Without a saved copy it could not be restored.
  if (_original >= 0) dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietDrivers::~QuietDrivers() {
  if (_original < 0) return;
  dup2(_original, STDERR_FILENO);
  close(_original);
}

}  // namespace cinder::platform
