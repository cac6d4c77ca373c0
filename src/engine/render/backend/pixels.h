#pragma once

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
/// Half as wide and high, each texel the mean of four.
platform::Bitmap Halved(const platform::Bitmap& bitmap);
/// Around all that is not clear, with a texel to spare for its edge to fade into. Of no size if all is clear.
TexelRect InkedRect(const platform::Bitmap& bitmap);
/// A large rectangle in which every texel is opaque, and every one next to those. Of no size if there is none.
TexelRect SolidRect(const platform::Bitmap& bitmap);
/// That part, framed by a copy of its own edge, so that sampling at the edge takes in nothing else.
platform::Bitmap CutOutFramed(const platform::Bitmap& bitmap, const TexelRect& part);

}  // namespace cinder
