#include "allocation/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

#ifdef __SANITIZE_ADDRESS__

// The sanitizer must keep its own `operator new`. It calls this for every allocation, `malloc` included.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*memory*/, size_t /*size*/) { ++allocations; }

#else

// The array and nothrow forms call these.
void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }

#endif

namespace cinder {

size_t AllocationsDuring(const std::function<void()>& work) {
  const size_t before = allocations;
  work();
  return allocations - before;
}

}  // namespace cinder
