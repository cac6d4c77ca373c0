#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace cinder {

/// Art is drawn in design pixels: a canvas unit is one of them, a world unit this many.
inline constexpr float DesignPixelsPerUnit = 80;
/// The screen that the game is laid out for, in design pixels; a screen of another shape shows more one way.
inline constexpr Vec2 DesignScreen{720, 1280};
/// Screen pixels to a design pixel, for a screen that shows at least the design's.
inline float ScreenScale(Vec2 screen) { return std::min(screen.x / DesignScreen.x, screen.y / DesignScreen.y); }

/// One picture of the art. A field holds a `const Sprite*`; content names it: "icons/currency/coin".
struct Sprite {
  /// What slicing leaves unstretched, in design pixels.
  struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  std::string name;
  Rect box;  // around the pivot, in design pixels, y up
  Border border;
  float density = 1;  // texels per design pixel

  Vec2 Size() const { return box.size; }
  /// As a fraction of the size, from the bottom left.
  Vec2 Pivot() const { return -box.min / box.size; }
  /// Around the pivot, in world units.
  Rect WorldBox() const { return {box.min / DesignPixelsPerUnit, box.size / DesignPixelsPerUnit}; }
};

/// Every sprite that the art build made. Knowing them takes no GPU and opens no picture.
class SpriteCatalogue {
 public:
  /// The game's own, read from the assets when first asked for.
  static const SpriteCatalogue& Get();

  /// `index` is the text of the art build's index.txt. Throws `ContentError`, naming `file`, over a broken line.
  SpriteCatalogue(std::string_view index, const char* file);

  const Sprite* Find(std::string_view name) const;
  const std::vector<Sprite>& All() const { return _sprites; }

 private:
  std::vector<Sprite> _sprites;  // by name
};

}  // namespace cinder
