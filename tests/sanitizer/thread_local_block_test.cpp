#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

// The C library takes a 16-byte block from malloc for a loaded library's thread-local state. Lay the heap out so
// that the next such block starts 16 bytes past a page boundary, the one place where the leak check once mistook
// the allocator's header for the block's own and crashed at exit. What the block points to must count as reachable.
TEST(LeakCheck, ReachesThroughAThreadLocalBlockJustPastAPage) {
  void* library = dlopen(TLS_LIBRARY, RTLD_NOW);
  ASSERT_NE(library, nullptr) << dlerror();
  auto* keep = reinterpret_cast<void* (*)()>(dlsym(library, "KeepInThreadLocal"));
  ASSERT_NE(keep, nullptr);

  // Blocks of this size sit 32 bytes apart: stop one short of the page boundary. The spacers stay reachable to the
  // end, past the destructors of statics, which run before the leak check.
  static std::array<void*, 1024> spacers;
  constexpr std::uintptr_t Page = 4096;
  for (void*& spacer : spacers) {
    spacer = std::malloc(16);  // NOLINT(cppcoreguidelines-no-malloc)
    if ((reinterpret_cast<std::uintptr_t>(spacer) + 32) % Page == 16) break;
  }
  const auto block = reinterpret_cast<std::uintptr_t>(keep());
  ASSERT_EQ(block % Page, 16U) << "the heap was not laid out as this test needs";
}

}  // namespace
