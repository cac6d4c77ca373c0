#pragma once

#include "engine/ui/widget.h"

namespace cinder {

/// Fades or mutes its object and everything beneath it.
class CanvasGroup : public Widget {
 public:
  void Describe(Fields& fields) override;
  void Modify(Appearance& appearance) const override;

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  void SetInteractable(bool value) { interactable = value; }

 private:
  float alpha = 1;
  bool interactable = true;    // if not, the controls still stop a touch but hear nothing of it
  bool blocksRaycasts = true;  // if not, touches pass through
};

/// Nothing beneath it is drawn or touched outside its rectangle.
class Clipper : public Widget {
 public:
  void Modify(Appearance& appearance) const override;
};

}  // namespace cinder
