/*
 * Steps a 64-bit counter, mixes it, and derives floats, integers and points from the result. The
 * two shared generators keep separate states, so draws from one do not shift the other.
 */
#include "engine/base/random.h"

#include <stb_perlin.h>

namespace cinder {

Random& Random::Game() {
  static Random game;
  return game;
}

Random& Random::Cosmetic() {
  static Random cosmetic;
  return cosmetic;
}

void Random::SeedAll(uint64_t seed) {
  Random seeds(seed);
  Game() = Random(seeds.Next());
  Cosmetic() = Random(seeds.Next());
}

uint64_t Random::Next() {
  // SplitMix64: a counter, well stirred.
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result stays below 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int Random::Range(int min, int end) {
  if (end <= min) return min;
  // Widened first, since the span between two ints can exceed an int.
  const auto span = static_cast<uint64_t>(int64_t{end} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

Vec2 Random::InsideUnitCircle() {
  // Area grows with the square of the radius; without the root, points would crowd the centre.
  const float radius = std::sqrt(Value());
  return DirectionOf(Range(0.F, 360.F)) * radius;
}

float PerlinNoise(float x, float y) { return Clamp01(0.5F + 0.5F * stb_perlin_noise3(x, y, 0, 0, 0, 0)); }

}  // namespace cinder
