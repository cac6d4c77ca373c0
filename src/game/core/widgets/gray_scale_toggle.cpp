/*
 * Swaps an image between a grey material and its original one.
 */
#include "game/core/widgets/gray_scale_toggle.h"

#include "engine/content/content.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace cinder {

void GrayScaleToggle::Describe(Fields& fields) {
  fields.Required("_image", _image);
  fields("_grayMaterial", _grayMaterial);
  fields("_originalMaterial", _originalMaterial);
}

void GrayScaleToggle::SetGray(bool useGray) {
  // Looked up on the first call, even one asking for colour, and then kept; a material set through
  // the fields wins.
  if (_grayMaterial == nullptr) _grayMaterial = &Content::Load<const Material>("engine/materials/grey");
  _image->SetMaterial(useGray ? _grayMaterial : _originalMaterial);
}

}  // namespace cinder
