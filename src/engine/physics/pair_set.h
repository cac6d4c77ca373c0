#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace cinder {

/// The pairs that touched in the last frame and those found touching in this one, as one hash table of numbers other
/// than 0. Each pair carries the frame in which it was last found touching, so a pair is asked about and marked in one
/// look, and nothing is cleared between frames: pairs that have parted are swept out when the table fills.
/// It allocates only to grow.
class PairSet {
 public:
  /// Begins a frame: what was marked until now touched before it.
  void NextFrame() { ++_frame; }

  /// Where the pair is, or else where a look for it ends.
  size_t Find(uint64_t pair) const {
    size_t slot = HomeOf(pair);
    while (_slots[slot].pair != Free && _slots[slot].pair != pair) slot = (slot + 1) & Mask();
    return slot;
  }
  /// Whether the pair found at `slot` touched in the frame before this one.
  bool TouchedBefore(size_t slot) const { return _slots[slot].pair != Free && AgeOf(_slots[slot]) == 1; }
  /// Marks the pair found at `slot` as touching in this frame.
  void Mark(size_t slot, uint64_t pair) {
    if (_slots[slot].pair == pair) {
      _slots[slot].frame = _frame;
      return;
    }
    if (2 * (_taken + 1) > _slots.size()) {
      SweepOut();
      slot = Find(pair);
    }
    ++_taken;
    _slots[slot] = {.pair = pair, .frame = _frame};
  }

  /// Asks the processor for where the pair would be, for a look a little later.
  void Prefetch(uint64_t pair) const { __builtin_prefetch(&_slots[HomeOf(pair)]); }

 private:
  static constexpr uint64_t Free = 0;

  struct Slot {
    uint64_t pair = Free;
    uint32_t frame = 0;
  };

  size_t Mask() const { return _slots.size() - 1; }
  /// Frames since the slot's pair was marked, counted round as the frames are.
  uint32_t AgeOf(const Slot& slot) const { return _frame - slot.frame; }

  size_t HomeOf(uint64_t pair) const {
    constexpr uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
    return (pair * GoldenRatio >> 40U) & Mask();
  }

  /// Keeps only what touched in this frame or the one before, in a table twice as large if those fill a quarter.
  void SweepOut() {
    std::vector<Slot> kept = std::exchange(_slots, {});
    size_t live = 0;
    for (const Slot& slot : kept) live += slot.pair != Free && AgeOf(slot) <= 1 ? 1 : 0;
    _slots.resize(4 * (live + 1) > kept.size() ? 2 * kept.size() : kept.size());
    _taken = 0;
    for (const Slot& slot : kept) {
      if (slot.pair == Free || AgeOf(slot) > 1) continue;
      _slots[Find(slot.pair)] = slot;
      ++_taken;
    }
  }

  std::vector<Slot> _slots = std::vector<Slot>(256);  // a power of two, and at most half taken
  size_t _taken = 0;                                  // by pairs that touch, or did
  uint32_t _frame = 1;
};

}  // namespace cinder
