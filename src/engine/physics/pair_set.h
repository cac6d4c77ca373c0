#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace cinder {

/// The pairs found touching in the frame just gone, as a hash table of numbers other than 0. It is laid out afresh
/// from that frame's pairs alone, so it is as small as they allow: a crowd's pairs are looked up in no particular
/// order, and a table that the processor's nearer caches hold answers each of them without a trip to memory.
/// It allocates only to grow.
class PairSet {
 public:
  /// Whether the pair is one of those kept.
  bool Contains(uint64_t pair) const {
    for (size_t slot = HomeOf(pair);; slot = (slot + 1) & Mask()) {
      if (_slots[slot] == pair) return true;
      if (_slots[slot] == Free) return false;
    }
  }

  /// Keeps these pairs, each listed once, in place of those kept until now.
  void Keep(std::span<const uint64_t> pairs) {
    // Between a quarter and half full, so that a look seldom goes past the first slot.
    _slots.assign(std::max(Fewest, std::bit_ceil(2 * pairs.size() + 1)), Free);
    for (const uint64_t pair : pairs) {
      size_t slot = HomeOf(pair);
      while (_slots[slot] != Free) slot = (slot + 1) & Mask();
      _slots[slot] = pair;
    }
  }

 private:
  static constexpr uint64_t Free = 0;
  static constexpr size_t Fewest = 64;

  size_t Mask() const { return _slots.size() - 1; }

  size_t HomeOf(uint64_t pair) const {
    constexpr uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
    return (pair * GoldenRatio >> 32U) & Mask();
  }

  std::vector<uint64_t> _slots = std::vector<uint64_t>(Fewest, Free);  // a power of two, and at most half taken
};

}  // namespace cinder
