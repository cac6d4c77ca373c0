#pragma once

#include <cstddef>
#include <functional>

namespace cinder {

/// How often this thread calls `operator new` during `work`. Counting takes over the allocator of the whole program,
/// which is why these tests have a binary to themselves.
size_t AllocationsDuring(const std::function<void()>& work);

}  // namespace cinder
