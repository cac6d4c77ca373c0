#pragma once

#include "engine/content/fields.h"

namespace cinder {

/// How a flyer sinks from where it was put to a height drawn at random, and stays there. Heights are world y.
class Descent {
 public:
  void Describe(Fields& fields) {
    fields("maxHeight", maxHeight);
    fields("minHeightRange", minHeightRange);
  }

  void Begin(const Object& flyer) {
    _currentHeight = std::min(flyer.Position().y, maxHeight);
    _minHeight = minHeightRange.GetRandomValue();
  }
  void Sink(Object& flyer, float step) {
    _currentHeight = std::max(_currentHeight - step, _minHeight);
    flyer.SetPosition({flyer.Position().x, _currentHeight});
  }

 private:
  float maxHeight = 12;
  FloatRange minHeightRange{6, 10};

  float _currentHeight = 0;
  float _minHeight = 0;
};

}  // namespace cinder
