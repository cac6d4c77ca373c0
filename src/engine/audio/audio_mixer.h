#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/current.h"
#include "engine/base/named_enum.h"

namespace cinder {

NAMED_ENUM(MixerGroup, Effects, Music);

/// The level of each group of sources, exposed as the parameters "SFXVolume" and "MusicVolume", on top of the group's
/// own trim, which the sound designer sets so that the groups sit well together.
class AudioMixer : public Current<AudioMixer> {
 public:
  /// Decibels. At this level and below a group is silent.
  static constexpr float Silence = -80;

  /// False, and nothing changes, for a parameter that the mixer does not have. 0 is the loudest.
  bool SetDecibels(std::string_view parameter, float decibels);
  std::optional<float> Decibels(std::string_view parameter) const;
  /// Decibels added to the exposed level. The two together never rise above 0.
  void SetTrim(MixerGroup group, float decibels) { _trims[static_cast<size_t>(group)] = decibels; }
  /// The factor on every source of the group, 0 to 1.
  float Gain(MixerGroup group) const;

 private:
  std::array<float, 2> _decibels{};
  std::array<float, 2> _trims{};
};

}  // namespace cinder
