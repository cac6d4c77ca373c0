#pragma once

#include "engine/render/drawable.h"
#include "engine/render/text_block.h"

namespace cinder {

/// Text in the world, such as a damage number. Has `text`, the fields of `TextStyle` (in design pixels, 80 to a unit),
/// `sortingOrder` and `color`.
class WorldText : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;

  const std::string& Text() const { return _block.Text(); }
  void SetText(std::string_view text) { _block.SetText(text); }
  TextBlock& Block() { return _block; }
  const TextBlock& Block() const { return _block; }
  /// The smallest world rectangle around it.
  Rect Bounds() const;

 private:
  Rect Box() const;
  Affine Placement() const;

  Vec2 size{0};  // units: the box to align, wrap and shrink in, centred on the object
  TextBlock _block;
};

}  // namespace cinder
