/*
 * Reads where a template puts an object, then sets that on the object itself. Anchors come as a
 * name from the table, as one point or as two corners, and `ApplyTo` combines them with pivot,
 * size and margin into the object's frame and local position. Y grows upwards: "top" is 1.
 */
#include "engine/content/placement.h"

namespace cinder {
namespace {

struct NamedAnchors {
  std::string_view name;
  Placement::Anchors anchors;
};

const auto AnchorNames = std::to_array<NamedAnchors>({
    {"centre", {{0.5F, 0.5F}, {0.5F, 0.5F}}},
    {"top", {{0.5F, 1}, {0.5F, 1}}},
    {"bottom", {{0.5F, 0}, {0.5F, 0}}},
    {"left", {{0, 0.5F}, {0, 0.5F}}},
    {"right", {{1, 0.5F}, {1, 0.5F}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5F}, {1, 0.5F}}},
    {"fill-y", {{0.5F, 0}, {0.5F, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},
    {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
});

}  // namespace

// A list of two is one point that serves as both corners; four numbers are min x, min y, max x,
// max y.
void Read(const Reader& reader, const Value& value, Placement::Anchors& anchors) {
  if (value.IsString()) {
    const auto named = std::ranges::find(AnchorNames, value.AsString(), &NamedAnchors::name);
    if (named == AnchorNames.end()) Reader::Fail(value, "the name of an anchor");
    anchors = named->anchors;
  } else if (value.AsArray().size() == 2) {
    Read(reader, value, anchors.min);
    anchors.max = anchors.min;
  } else {
    std::array<float, 4> corners{};
    Read(reader, value, corners);
    anchors = {{corners[0], corners[1]}, {corners[2], corners[3]}};
  }
}

void Placement::Describe(Fields& fields) {
  fields("active", active);
  fields("layer", layer);
  fields("position", position);
  fields("rotation", rotation);
  fields("scale", scale);
  fields("anchor", anchor);
  fields("pivot", pivot);
  fields("size", size);
  fields("margin", margin);
}

// A margin takes from the size only along an axis whose anchors lie apart; elsewhere it just
// shifts the object. With "fill-x", size 0, left 10, right 20 and the default pivot of 0.5, the
// size in x becomes -30 and the position moves by 10 * 0.5 - 20 * 0.5 = -5.
void Placement::ApplyTo(Object& object) const {
  const Vec2 pivotPoint = pivot.value_or((anchor.min + anchor.max) / 2.F);
  const Vec2 lowMargin{margin[0], margin[3]};
  const Vec2 highMargin{margin[2], margin[1]};
  const Vec2 stretches = glm::sign(anchor.max - anchor.min);
  object.SetFrame({anchor.min, anchor.max, pivotPoint, size - stretches * (lowMargin + highMargin)});
  object.SetLocalPosition(position + lowMargin * (1.F - pivotPoint) - highMargin * pivotPoint);
  object.SetLocalRotation(rotation);
  object.SetLocalScale(scale);
  object.SetLayer(layer);
  object.SetActive(active);
}

}  // namespace cinder
