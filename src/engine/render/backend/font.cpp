/*
 * Loads one typeface with FreeType and turns its characters into white bitmaps placed in ems. A
 * Font owns a Face, which holds the library, the opened font and a stroker; the constructor fills
 * them or throws. Rasterise sets the face's pixel size, takes the character's outline twice,
 * thickens one copy if an outline is asked for, and stamps both into one bitmap. That size and the
 * loaded character are state of the shared face, which const methods change too, so calls on one
 * Font must not overlap.
 */
#include "engine/render/backend/font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/content/content_error.h"
#include "platform/files.h"

namespace cinder {
namespace {

constexpr float UnitsPerPixel = 64;  // FreeType's fixed point

/// A glyph's outline at the face's present size, which turns into a bitmap.
class Glyph {
 public:
  Glyph(FT_Face face, char32_t code) {
    // The face has a single slot that the next load overwrites, so the glyph is copied out of it.
    // If either call fails, the pointer stays null.
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) FT_Get_Glyph(face->glyph, &_glyph);
  }
  Glyph(const Glyph&) = delete;
  Glyph& operator=(const Glyph&) = delete;
  ~Glyph() { FT_Done_Glyph(_glyph); }

  /// Becomes a round-cornered line along its own edge.
  void Stroke(FT_Stroker stroker, float radius) {
    FT_Stroker_Set(stroker, std::lround(radius * UnitsPerPixel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // The 1 frees the old outline and puts the stroked one in its place.
    FT_Glyph_Stroke(&_glyph, stroker, 1);
  }

  /// Null if the glyph is broken.
  const FT_BitmapGlyphRec* Render() {
    // The bitmap replaces the outline here, so stroking must come first, and the result lives only
    // as long as this object.
    if (_glyph == nullptr || FT_Glyph_To_Bitmap(&_glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) return nullptr;
    return reinterpret_cast<FT_BitmapGlyph>(_glyph);
  }

 private:
  FT_Glyph _glyph = nullptr;
};

/// Lays a glyph over the bitmap, and again at every step of `smear` rows down. `topLeft` is where the bitmap lies.
void Stamp(const FT_BitmapGlyphRec& glyph, Vec2i topLeft, int smear, platform::Bitmap& bitmap) {
  const Vec2i corner{glyph.left - topLeft.x, topLeft.y - glyph.top};
  for (int y = 0; y < static_cast<int>(glyph.bitmap.rows); ++y) {
    for (int x = 0; x < static_cast<int>(glyph.bitmap.width); ++x) {
      const uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
      for (int drop = 0; drop <= smear; ++drop) {
        platform::Pixel& pixel = bitmap.At(corner.x + x, corner.y + y + drop);
        // Keeping the greater coverage, not the sum, makes overlapping drops and glyphs merge
        // evenly in any order.
        if (coverage > pixel.a) pixel = {coverage, coverage, coverage, coverage};
      }
    }
  }
}

}  // namespace

struct Font::Face {
  Face() = default;
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    // The stroker uses the library's memory, so it goes first.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);  // and its face
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
};

const Font& Font::Get() {
  static const Font font(Path());
  return font;
}

std::string Font::Path() { return platform::AssetsFolder() + "/fonts/Mplus2-Black.otf"; }

void Font::Check(const std::string& path) {
  const Font font(path);
  if (font.Rasterise({.code = 'H', .outline = 0.1F}, 32).bitmap.size.x == 0) {
    throw ContentError(path + ": draws no letters");
  }
}

Font::Font(const std::string& path) : _face(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&_face->library) != 0 || FT_New_Face(_face->library, path.c_str(), 0, &_face->face) != 0 ||
      FT_Stroker_New(_face->library, &_face->stroker) != 0 || FT_Load_Char(_face->face, 'H', FT_LOAD_NO_SCALE) != 0) {
    throw ContentError(path + ": cannot be read as a font");
  }
  _capHeight = static_cast<float>(_face->face->glyph->metrics.height) / _face->face->units_per_EM;
}

// Defined here because the unique_ptr needs the whole of Face to delete it.
Font::~Font() = default;

float Font::Advance(char32_t code) const {
  FT_Fixed advance = 0;
  // Unscaled, the advance is in font units, whatever size Rasterise last set.
  FT_Get_Advance(_face->face, FT_Get_Char_Index(_face->face, code), FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / _face->face->units_per_EM;
}

Font::Picture Font::Rasterise(const GlyphShape& shape, int pixelsPerEm) const {
  FT_Set_Pixel_Sizes(_face->face, 0, pixelsPerEm);
  const auto em = static_cast<float>(pixelsPerEm);
  Glyph bodyGlyph(_face->face, shape.code);
  Glyph edgeGlyph(_face->face, shape.code);
  if (shape.outline > 0) edgeGlyph.Stroke(_face->stroker, shape.outline * em);
  const FT_BitmapGlyphRec* body = bodyGlyph.Render();
  const FT_BitmapGlyphRec* edge = shape.outline > 0 ? edgeGlyph.Render() : body;
  if (body == nullptr || edge == nullptr) return {platform::Bitmap({1, 1}), {}};

  // A clear texel all round lets the edges fade out when they are sampled.
  const int smear = std::max(RoundToInt(shape.shadow * em), 0);
  const auto bottomRight = [](const FT_BitmapGlyphRec& glyph) {
    return Vec2i{glyph.left + static_cast<int>(glyph.bitmap.width), glyph.top - static_cast<int>(glyph.bitmap.rows)};
  };
  // Heights count up from the baseline. Without an outline, a glyph with left 2, top 23, 20 wide
  // and 23 high, smeared by 3, gives low {1, -4} and high {23, 24}: a bitmap of 22 by 28, with the
  // glyph stamped from {1, 1}.
  const Vec2i low{std::min(body->left, edge->left) - 1,
                  std::min(bottomRight(*body).y, bottomRight(*edge).y) - smear - 1};
  const Vec2i high{std::max(bottomRight(*body).x, bottomRight(*edge).x) + 1, std::max(body->top, edge->top) + 1};
  Picture picture{platform::Bitmap(high - low), Rect::Between(Vec2(low) / em, Vec2(high) / em)};
  Stamp(*body, {low.x, high.y}, smear, picture.bitmap);
  if (edge != body) Stamp(*edge, {low.x, high.y}, smear, picture.bitmap);
  return picture;
}

}  // namespace cinder
