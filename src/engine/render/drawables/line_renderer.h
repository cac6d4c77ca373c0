#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace cinder {

/// What lines and trails share: a band along some points. Has `sortingOrder`, `color` and `material` too.
class Ribbon : public Drawable {
 public:
  void Describe(Fields& fields) override;

  void SetWidth(float width) { startWidth = endWidth = width; }

 protected:
  void DrawAlong(Painter& painter, std::span<const Vec2> points, bool closed) const;

 private:
  const Sprite* sprite = nullptr;  // stretched along the band, its left edge at the start; none draws plain colour
  float startWidth = 0.1F;         // units
  float endWidth = 0.1F;
  Color startColor;
  Color endColor;
};

/// A line through given points, such as a beam.
class LineRenderer : public Ribbon {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;

  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::span<const Vec2> value) { points.assign(value.begin(), value.end()); }
  void SetEnds(Vec2 from, Vec2 to) { points.assign({from, to}); }

 private:
  std::vector<Vec2> points;
  bool worldSpace = false;  // else the points are in the object's space
  bool loop = false;
};

/// The way its object has lately come. The band starts at the object. Deactivating the object clears it.
class TrailRenderer : public Ribbon {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnAfterFrame(Seconds deltaTime) override;
  void OnDisable() override { Clear(); }
  void Draw(Painter& painter) const override;

  void Clear();

 private:
  Seconds time = 0.25F;       // how long a point lasts
  float minDistance = 0.15F;  // units between points

  std::vector<Vec2> _points;  // in the world, newest first
  std::vector<Seconds> _ages;
};

}  // namespace cinder
