#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace cinder {

/// The pairs found touching in this frame and in the one before, as two hash tables of numbers other than 0. Each
/// frame's table is laid out afresh for as many pairs as may touch in it, so it is as small as they allow: a crowd's
/// pairs are looked up in no particular order, and tables that the processor's nearer caches hold answer each of them
/// without a trip to memory.
/// It allocates only to grow.
class PairSet {
 public:
  /// Begins a frame in which at most `most` pairs touch: what was marked until now touched before it.
  void NextFrame(size_t most) {
    std::swap(_before, _now);
    // At most half full even if every one of them touches, so that a look seldom goes past the first slot.
    _now.assign(std::max(Fewest, std::bit_ceil(2 * most + 1)), Free);
  }

  /// Whether the pair touched in the frame before this one.
  bool TouchedBefore(uint64_t pair) const {
    const size_t mask = _before.size() - 1;
    for (size_t slot = HomeOf(pair, mask);; slot = (slot + 1) & mask) {
      if (_before[slot] == pair) return true;
      if (_before[slot] == Free) return false;
    }
  }

  /// Marks the pair as touching in this frame. A frame has no more marks than NextFrame was told of: in a table with
  /// no slot left free, a look would go round for ever.
  void Mark(uint64_t pair) {
    const size_t mask = _now.size() - 1;
    size_t slot = HomeOf(pair, mask);
    while (_now[slot] != Free) slot = (slot + 1) & mask;
    _now[slot] = pair;
  }

  /// Asks the processor for where the pair would be, for a look a little later.
  void Prefetch(uint64_t pair) const { __builtin_prefetch(&_before[HomeOf(pair, _before.size() - 1)]); }

 private:
  static constexpr uint64_t Free = 0;
  static constexpr size_t Fewest = 64;

  static size_t HomeOf(uint64_t pair, size_t mask) {
    constexpr uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
    return (pair * GoldenRatio >> 32U) & mask;
  }

  // Each a power of two in size, and at most half taken.
  std::vector<uint64_t> _before = std::vector<uint64_t>(Fewest, Free);
  std::vector<uint64_t> _now = std::vector<uint64_t>(Fewest, Free);
};

}  // namespace cinder
