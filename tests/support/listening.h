#pragma once

#include <cmath>

#include "engine/audio/audio_system.h"
#include "support/driven_test.h"

namespace cinder {

/// Runs frames with the loopback speaker keeping pace, and answers with the root mean square of what it played.
inline float LoudnessOver(Driver& player, Seconds duration) {
  constexpr Seconds FrameTime = 1 / 60.F;
  double energy = 0;
  double samples = 0;
  for (int frames = RoundToInt(duration / FrameTime); frames > 0; --frames) {
    player.Frame();
    for (const float sample : AudioSystem::Get().Listen(FrameTime)) {
      energy += sample * sample;
      ++samples;
    }
  }
  return static_cast<float>(std::sqrt(energy / samples));
}

/// Whether nothing is to be heard for a while, once the speaker has faded out what was stopped.
inline bool FallsSilent(Driver& player, Seconds duration = 0.5F) {
  LoudnessOver(player, 0.1F);
  return LoudnessOver(player, duration) < 1e-6F;
}

}  // namespace cinder
