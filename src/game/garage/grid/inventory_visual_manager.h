#pragma once

#include <span>
#include <vector>

#include "engine/scene/object.h"
#include "game/garage/grid/outline.h"

namespace cinder {

class EdgeCollider;
class InventoryGridSystem;
class Template;

/// Where one segment of the border lies among the cells.
struct FrameSegmentData {
  Vec2 LocalPosition{0};
  Vec2 Scale{1};
  Degrees RotationZ = 0;
};

/// The border drawn around the unlocked cells.
class InventoryFrame : public Component {
 public:
  void Describe(Fields& fields) override;

  void UpdateFrameWithData(std::span<const FrameSegmentData> segments, Object& parent);
  void ClearFrame();
  int SegmentCount() const { return static_cast<int>(_frameSegments.size()); }

 private:
  void CreateSegment(const FrameSegmentData& data, Object& parent);

  const Template* borderPrefab = nullptr;

  std::vector<Ref<Object>> _frameSegments;
};

/// Fits a collider to the outside of the unlocked cells, so that a bigger train is a bigger target.
class ConcaveEdgeColliderGenerator : public Component {
 public:
  void Describe(Fields& fields) override;

  void GenerateConcaveColliderFromEdges(std::span<const Edge> edges, const InventoryGridSystem& grid);
  void ClearCollider();
  const EdgeCollider& GetCollider() const { return *edgeCollider; }

 private:
  Ref<EdgeCollider> edgeCollider;  // in the same space as the cells
};

/// Keeps the border and the collider in step with the unlocked cells.
class InventoryVisualManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void Initialize(InventoryGridSystem& grid);

  void UpdateInventoryVisuals();
  void ResetInventoryVisuals();

 private:
  Ref<InventoryFrame> inventoryFrame;
  Ref<ConcaveEdgeColliderGenerator> edgeColliderGenerator;

  Ref<InventoryGridSystem> _gridSystem;
};

}  // namespace cinder
