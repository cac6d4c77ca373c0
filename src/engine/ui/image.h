#pragma once

#include <optional>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace cinder {

/// A sprite, or a plain colour, filling its object's rectangle. Has `color` and `raycastTarget` too.
class Image : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter, const Material* grey) const override;

  const Sprite* GetSprite() const { return sprite; }
  void SetSprite(const Sprite* value) { sprite = value; }
  const Material* GetMaterial() const { return material; }
  void SetMaterial(const Material* value) { material = value; }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = Clamp01(value); }

 private:
  DrawMode Mode() const;
  Rect DrawnRect() const;
  void DrawSliced(Painter& painter, const Rect& rect, const Brush& brush) const;

  const Sprite* sprite = nullptr;      // none fills the rectangle with the colour, unless `keepAspect` is set
  const Material* material = nullptr;  // optional: "engine/materials/grey", "engine/materials/additive"
  std::optional<DrawMode> drawMode;    // if unset, Sliced for a sprite with borders and otherwise Simple
  float pixelSize = 1;                 // scales borders and tiles; borders also shrink to fit a small rectangle
  bool keepAspect = false;             // as large as fits, centred: for icons
  float fillAmount = 1;                // how much of the width shows, from the left; a sliced one keeps its right end
};

}  // namespace cinder
