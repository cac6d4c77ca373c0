#pragma once

#include <array>
#include <optional>

#include "engine/content/fields.h"

namespace cinder {

/// What a template says of an object itself, as against its components and children.
struct Placement {
  struct Anchors {
    Vec2 min{0.5F};
    Vec2 max{0.5F};
  };

  bool active = true;
  Layer layer;
  Vec2 position{0};
  Degrees rotation = 0;
  Vec2 scale{1};
  Anchors anchor;
  std::optional<Vec2> pivot;  // between the anchors unless set
  Vec2 size{0};
  std::array<float, 4> margin{};  // left, top, right, bottom

  void Describe(Fields& fields);
  void ApplyTo(Object& object) const;
};

void Read(const Reader& reader, const Value& value, Placement::Anchors& anchors);

}  // namespace cinder
