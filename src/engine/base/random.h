#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/current.h"
#include "engine/base/maths.h"

namespace cinder {

/// A seeded generator that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : _state(seed) {}

  /// The game's dice: whatever decides play draws from here.
  static Random& Game();
  /// For particles and sounds, so that they never change how a game goes.
  static Random& Cosmetic();
  static void SeedAll(uint64_t seed);

  uint64_t Next();
  /// From 0 up to, but not including, 1.
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From `min` up to, but not including, `end`; `min` if there is nothing between.
  int Range(int min, int end);
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();

  /// One element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list[static_cast<size_t>(Range(0, static_cast<int>(std::size(list))))];
  }
  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  uint64_t _state;
};

/// In content: [min, max], or one number for both.
struct FloatRange {
  float min = 0;
  float max = 0;

  float GetRandomValue(Random& random = Random::Game()) const { return random.Range(min, max); }
};

/// Smooth noise from 0 to 1.
float PerlinNoise(float x, float y);

}  // namespace cinder
