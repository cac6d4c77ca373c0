#include <cstdlib>

// Linked into every test under the sanitizers.

// The leak check guesses where the thread-local blocks of a loaded library lie, by a rule of older C libraries: a
// block 16 bytes past a page boundary is taken to carry a header that gives its start and size. Ours allocates such
// blocks with malloc, so a block that happens to land there has the allocator's own header read instead, and the
// check scans a range that is not memory and crashes at exit. Left untracked, the blocks are still found, through
// the thread's table of them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The graphics driver keeps a little memory for as long as it is loaded. Were it unloaded at the end of a test,
// LeakSanitizer would count that as leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }

namespace {

// Without a GPU the driver can as well draw on the calling thread, which leaves the leak check fewer threads to stop,
// and keep no shader cache that needs a thread of its own. Settings already in the environment win.
const bool driverOnOneThread = [] {
  setenv("LP_NUM_THREADS", "0", /*overwrite=*/0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", /*overwrite=*/0);
  return true;
}();

}  // namespace
