#include <cstdlib>

// The graphics driver keeps a little memory for as long as it is loaded. Were it unloaded at the end of a test,
// LeakSanitizer would count that as leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }

namespace {

// LeakSanitizer stops every thread to look for leaks at exit, and on a busy machine it can trip over one of the
// software rasteriser's threads that has only just ended. Without a GPU the driver can as well draw on the calling
// thread, and keep no shader cache that needs a thread of its own. Settings already in the environment win.
const bool driverOnOneThread = [] {
  setenv("LP_NUM_THREADS", "0", /*overwrite=*/0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", /*overwrite=*/0);
  return true;
}();

}  // namespace
