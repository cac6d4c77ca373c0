#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/maths.h"
#include "platform/bitmap.h"

// What is done to a picture on its way into the atlas.
namespace cinder {

/// A rectangle of texels, from the top left.
struct TexelRect {
  Vec2i corner{0};
  Vec2i size{0};
};

/// How bright a colour looks.
inline float Luminance(float red, float green, float blue) { return 0.3F * red + 0.59F * green + 0.11F * blue; }

void Premultiply(platform::Bitmap& bitmap);
void Desaturate(platform::Bitmap& bitmap);
/// Makes it half as wide and high, each texel the mean of four, in the memory it has.
void Halve(platform::Bitmap& bitmap);
/// Makes it that size, no larger either way, each texel the mean of the part of the picture it covers, in the memory it
/// has. Premultiplied, so that clear texels add no colour to an edge.
void Shrink(platform::Bitmap& bitmap, Vec2i size);
/// The colour of each row, if every texel of it is the same and opaque: a sky of bands of colour. None otherwise.
std::optional<std::vector<platform::Pixel>> RowColours(const platform::Bitmap& bitmap);
/// Where a premultiplied picture is drawn over another whose rows are each of one colour, lays each texel that is not
/// clear over the colour beneath it, so that it hides that: the picture is tinted by `tint`, and `beneath` by
/// `beneathTint`, both opaque. A row of the picture lies over `beneath` at `scale` times its height from the bottom, as
/// a share of the picture's, plus `offset`, as a share of the other's. Rows beyond it, or higher than `highest` as a
/// share of the picture's height, keep only the tint.
void LayOverRows(platform::Bitmap& bitmap, Color tint, std::span<const platform::Pixel> beneath, Color beneathTint,
                 float scale, float offset, float highest = 1);
/// Around all that is not clear, with a texel to spare for its edge to fade into. Of no size if all is clear.
TexelRect InkedRect(const platform::Bitmap& bitmap);
/// A large rectangle in which every texel is opaque, and every one next to those. Of no size if there is none.
TexelRect SolidRect(const platform::Bitmap& bitmap);
/// A large picture in square cells, so that only the cells with ink in them need be drawn, and those that are opaque
/// can hide what lies beneath. Cells count from the bottom left, as fractions of a picture do.
struct InkMap {
  enum class Cell : uint8_t { Clear, Mixed, Solid };
  static constexpr int Side = 16;  // texels
  // A small picture drawn large enough to be sent in cells is drawn magnified, as a ring that swells, and its cells
  // would be large on the screen: drawn upright and magnified, it is sent in these instead.
  static constexpr int FineSide = 4;
  static constexpr int SmallPicture = 256;  // texels, its longer side

  Cell At(int column, int row) const {
    return cells[(static_cast<size_t>(row) * static_cast<size_t>(size.x)) + static_cast<size_t>(column)];
  }

  int side = Side;          // texels
  Vec2i size{0};            // in cells
  Vec2i pictureSize{0};     // in texels
  std::vector<Cell> cells;  // a row at a time
  Vec2i solidCorner{0};     // the largest rectangle of solid cells
  Vec2i solidSize{0};
};
/// Each cell judged with a texel to spare all round, as smooth sampling takes in a texel's neighbours. Of no size for a
/// picture too small for it to pay.
InkMap MapInk(const platform::Bitmap& bitmap, int side = InkMap::Side);

}  // namespace cinder
