/*
 * Derives the border and the collider from one list of edges, the sides of unlocked cells that
 * have no unlocked cell beyond them. The border gets a segment for every edge, those around
 * enclosed holes included, while the collider follows only the largest ring. Nothing here watches
 * the grid, so UpdateInventoryVisuals has to be called again after cells are unlocked.
 */
#include "game/garage/grid/inventory_visual_manager.h"

#include "engine/physics/collider.h"
#include "game/garage/grid/inventory_grid_system.h"

namespace cinder {
namespace {

/// One side of a cell: the step across it, and its edge counted from the cell's bottom left corner.
struct Side {
  Vec2i step;
  Edge edge;
};

// Each edge keeps the cell on its left, so the edges of adjoining cells chain end to start, which
// LargestRing relies on. The top side, for example, runs from right to left, (1, 1) to (0, 1).
constexpr Side Sides[] = {
    {{0, 1}, {{1, 1}, {0, 1}}}, {{0, -1}, {{0, 0}, {1, 0}}}, {{-1, 0}, {{0, 1}, {0, 0}}}, {{1, 0}, {{1, 0}, {1, 1}}}};

std::vector<Edge> OuterEdges(const InventoryGridSystem& grid) {
  std::vector<Edge> edges;
  for (const auto& cell : grid.Cells()) {
    if (cell->IsLocked()) continue;
    const Vec2i corner{cell->Place().col, cell->Place().row};
    for (const Side& side : Sides) {
      // IsUnlocked is false outside the grid, so cells at the rim get an edge there too. A side
      // shared by two unlocked cells is dropped from both.
      if (!grid.IsUnlocked(cell->Place() + side.step)) edges.push_back({corner + side.edge.A, corner + side.edge.B});
    }
  }
  return edges;
}

// Whole numbers are cell centres, so corner (0, 0) lies at column -0.5 and row -0.5.
Vec2 CornerPoint(Vec2i corner, const InventoryGridSystem& grid) { return grid.LocalPoint(Vec2(corner) - 0.5F); }

FrameSegmentData SegmentAlong(const Edge& edge, const InventoryGridSystem& grid) {
  const Vec2 from = CornerPoint(edge.A, grid);
  const Vec2 to = CornerPoint(edge.B, grid);
  // The segment is stretched along its own x axis and then turned upright if the edge is vertical,
  // so the length goes into x in both cases.
  return {(from + to) / 2.F, {Distance(from, to), 1}, edge.A.x == edge.B.x ? 90.F : 0.F};
}

}  // namespace

void InventoryFrame::Describe(Fields& fields) { fields.Required("borderPrefab", borderPrefab); }

void InventoryFrame::UpdateFrameWithData(std::span<const FrameSegmentData> segments, Object& parent) {
  // Without this, each update would leave the previous border standing under the new one.
  ClearFrame();
  for (const FrameSegmentData& data : segments) CreateSegment(data, parent);
}

void InventoryFrame::CreateSegment(const FrameSegmentData& data, Object& parent) {
  Object& segment = Instantiate(*borderPrefab, &parent);
  segment.SetLocalPosition(data.LocalPosition);
  segment.SetLocalRotation(data.RotationZ);
  segment.SetLocalScale(data.Scale);
  _frameSegments.emplace_back(segment);
}

void InventoryFrame::ClearFrame() {
  for (const Ref<Object>& segment : _frameSegments) segment->Destroy();
  _frameSegments.clear();
}

void ConcaveEdgeColliderGenerator::Describe(Fields& fields) { fields.Required("edgeCollider", edgeCollider); }

void ConcaveEdgeColliderGenerator::GenerateConcaveColliderFromEdges(std::span<const Edge> edges,
                                                                    const InventoryGridSystem& grid) {
  std::vector<Vec2> points;
  for (const Vec2i corner : LargestRing(edges)) points.push_back(CornerPoint(corner, grid));
  // The ring names each corner once, so the first is repeated to close the line: a single cell
  // gives 5 points.
  if (!points.empty()) points.push_back(points.front());
  edgeCollider->SetPoints(std::move(points));
}

void ConcaveEdgeColliderGenerator::ClearCollider() { edgeCollider->SetPoints({}); }

void InventoryVisualManager::Describe(Fields& fields) {
  fields.Required("inventoryFrame", inventoryFrame);
  fields.Required("edgeColliderGenerator", edgeColliderGenerator);
}

void InventoryVisualManager::Initialize(InventoryGridSystem& grid) { _gridSystem = grid; }

void InventoryVisualManager::UpdateInventoryVisuals() {
  const std::vector<Edge> edges = OuterEdges(*_gridSystem);
  std::vector<FrameSegmentData> segments;
  segments.reserve(edges.size());
  for (const Edge& edge : edges) segments.push_back(SegmentAlong(edge, *_gridSystem));

  inventoryFrame->UpdateFrameWithData(segments, _gridSystem->ParentForCells());
  edgeColliderGenerator->GenerateConcaveColliderFromEdges(edges, *_gridSystem);
}

void InventoryVisualManager::ResetInventoryVisuals() {
  inventoryFrame->ClearFrame();
  edgeColliderGenerator->ClearCollider();
}

}  // namespace cinder
