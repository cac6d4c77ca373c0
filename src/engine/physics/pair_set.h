#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace cinder {

/// A hash set of numbers other than 0, for one that is refilled every frame: it allocates only to grow.
class PairSet {
 public:
  bool Contains(uint64_t pair) const { return _slots[SlotOf(pair)] != Free; }
  /// Asks the processor for where the pair would be, for a look a little later.
  void Prefetch(uint64_t pair) const { __builtin_prefetch(&_slots[HomeOf(pair)]); }

  void Insert(uint64_t pair) {
    if (2 * ++_count > _slots.size()) Grow();
    _slots[SlotOf(pair)] = pair;
  }

  void Clear() {
    if (std::exchange(_count, 0) > 0) std::ranges::fill(_slots, Free);
  }

 private:
  static constexpr uint64_t Free = 0;

  /// Where it is, or else where it would go.
  size_t SlotOf(uint64_t pair) const {
    const size_t mask = _slots.size() - 1;
    size_t slot = HomeOf(pair);
    while (_slots[slot] != Free && _slots[slot] != pair) slot = (slot + 1) & mask;
    return slot;
  }

  size_t HomeOf(uint64_t pair) const {
    constexpr uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
    return (pair * GoldenRatio >> 40U) & (_slots.size() - 1);
  }

  void Grow() {
    for (const uint64_t pair : std::exchange(_slots, std::vector<uint64_t>(2 * _slots.size()))) {
      if (pair != Free) _slots[SlotOf(pair)] = pair;
    }
  }

  std::vector<uint64_t> _slots = std::vector<uint64_t>(256);  // a power of two, and at most half full
  size_t _count = 0;
};

}  // namespace cinder
