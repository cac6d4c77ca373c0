#pragma once

#include "engine/scene/component.h"

namespace cinder {

class Image;

/// Drains an image of its colour, and gives it back.
class GrayScaleToggle : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetGray(bool useGray);

 private:
  Ref<Image> _image;
};

}  // namespace cinder
