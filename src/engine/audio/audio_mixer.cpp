/*
 * Keeps a limited decibel level for each exposed parameter and turns it, with the group's trim,
 * into a linear gain.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace cinder {
namespace {

std::optional<size_t> GroupExposedAs(std::string_view parameter) {
  if (parameter == "SFXVolume") return static_cast<size_t>(MixerGroup::Effects);
  if (parameter == "MusicVolume") return static_cast<size_t>(MixerGroup::Music);
  return std::nullopt;
}

}  // namespace

bool AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
  const std::optional<size_t> group = GroupExposedAs(parameter);
  if (group) _decibels[*group] = decibels > Silence ? std::min(decibels, 0.F) : Silence;
  return group.has_value();
}

std::optional<float> AudioMixer::Decibels(std::string_view parameter) const {
  const std::optional<size_t> group = GroupExposedAs(parameter);
  return group ? std::optional(_decibels[*group]) : std::nullopt;
}

float AudioMixer::Gain(MixerGroup group) const {
  const auto index = static_cast<size_t>(group);
  const float decibels = _decibels.at(index);
  // Twenty decibels are a factor of ten: a level of -14 with a trim of -6 gives 0.1. Silence is
  // tested before the trim is added, so a positive trim cannot make a silent group heard.
  return decibels > Silence ? std::pow(10.F, std::min(decibels + _trims.at(index), 0.F) / 20) : 0;
}

}  // namespace cinder
