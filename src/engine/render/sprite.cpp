/*
 * Reads the sprite index, one line to a sprite, into a list sorted by name, which lookups then
 * search by halves. The game's own list is read on the first call of `Get` and kept. An unreadable
 * file or a broken line throws, so no partial list is ever handed out.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "engine/content/content_error.h"
#include "platform/files.h"

namespace cinder {
namespace {

/// Removes the text up to and including the next `separator`, and returns it without that.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  // The last piece has no separator after it, so the step past one is held to what is left.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

/// A line holds the name, the sheet's viewBox (y down), the four borders and the density.
std::optional<Sprite> ParseLine(std::string_view line) {
  const std::string_view name = TakeUntil(line, ' ');
  std::array<float, 9> numbers{};
  for (float& number : numbers) {
    const std::string_view word = TakeUntil(line, ' ');
    if (std::from_chars(word.data(), word.data() + word.size(), number).ec != std::errc{}) return std::nullopt;
  }
  const auto [x, y, width, height, left, top, right, bottom, density] = numbers;
  // Put as a negation so that a NaN, which `from_chars` can read, is refused too.
  if (!(width > 0 && height > 0 && density > 0)) return std::nullopt;
  // The sheet's y runs down and the box's runs up: y -30 with height 40 gives a box from -10 to
  // 30.
  return Sprite{std::string(name), {{x, -y - height}, {width, height}}, {left, top, right, bottom}, density};
}

SpriteCatalogue ReadCatalogue() {
  const std::string path = platform::AssetsFolder() + "/sprites/index.txt";
  const std::optional<std::string> index = platform::ReadFile(path);
  if (!index) throw ContentError(path + ": cannot be read");
  return {*index, path.c_str()};
}

}  // namespace

const SpriteCatalogue& SpriteCatalogue::Get() {
  static const SpriteCatalogue catalogue = ReadCatalogue();
  return catalogue;
}

SpriteCatalogue::SpriteCatalogue(std::string_view index, const char* file) {
  for (int line = 1; !index.empty(); ++line) {
    std::optional<Sprite> sprite = ParseLine(TakeUntil(index, '\n'));
    if (!sprite) throw ContentError({file, line}, "expected a name, a box, a border and a density");
    _sprites.push_back(std::move(*sprite));
  }
  std::ranges::sort(_sprites, {}, &Sprite::name);
}

const Sprite* SpriteCatalogue::Find(std::string_view name) const {
  // This finds the first name not before the one sought, which may be another, hence the
  // comparison below.
  const auto found = std::ranges::lower_bound(_sprites, name, std::less<>{}, &Sprite::name);
  return found != _sprites.end() && found->name == name ? &*found : nullptr;
}

}  // namespace cinder
