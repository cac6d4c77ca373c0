/*
 * Builds a label's colour tag from red, green and blue; alpha is dropped.
 */
#include "game/core/widgets/rich_text.h"

#include <fmt/core.h>

namespace cinder {

std::string Colored(std::string_view text, Color color) {
  // Clamping holds a channel to two hex digits: 1.2 becomes 1, then 255, written FF.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

}  // namespace cinder
