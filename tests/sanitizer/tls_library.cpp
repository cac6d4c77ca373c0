#include <cstdlib>

// A loaded library with a little thread-local state, which the C library allocates on first use.
namespace {
thread_local void* slots[2];
}  // namespace

// Gives back where this thread's block lies, after leaving a fresh allocation in it that nothing else points to.
extern "C" void* KeepInThreadLocal() {
  slots[0] = std::malloc(100);  // NOLINT(cppcoreguidelines-no-malloc): freed by no one, on purpose
  return static_cast<void*>(slots);
}
