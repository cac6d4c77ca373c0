#pragma once

#include "engine/scene/component.h"

namespace cinder {

class Image;
class Material;

/// Drains an image of its colour, and gives it back.
class GrayScaleToggle : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetGray(bool useGray);

 private:
  Ref<Image> _image;
  const Material* _grayMaterial = nullptr;      // the engine's grey unless set
  const Material* _originalMaterial = nullptr;  // none is the default one
};

}  // namespace cinder
