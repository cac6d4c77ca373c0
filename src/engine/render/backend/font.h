#pragma once

#include <memory>
#include <string>

#include "engine/base/maths.h"
#include "platform/bitmap.h"

namespace cinder {

/// A character, perhaps thickened all round and drawn out downward, as its outline is. Both lengths are in ems.
struct GlyphShape {
  char32_t code = 0;
  float outline = 0;
  float shadow = 0;
};

/// The game's one typeface. Measures are in ems.
class Font {
 public:
  struct Picture {
    platform::Bitmap bitmap;  // white, premultiplied
    Rect box;                 // where it lies, from the origin on the baseline
  };

  /// Read from the assets when first asked for. Throws `ContentError`.
  static const Font& Get();
  static std::string Path();
  /// Reads the font at `path` and draws a letter with it. Throws `ContentError`.
  static void Check(const std::string& path);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  float Advance(char32_t code) const;
  float CapHeight() const { return _capHeight; }
  Picture Rasterise(const GlyphShape& shape, int pixelsPerEm) const;

 private:
  explicit Font(const std::string& path);

  struct Face;
  std::unique_ptr<Face> _face;
  float _capHeight = 0;
};

}  // namespace cinder
