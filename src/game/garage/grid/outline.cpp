#include "game/garage/grid/outline.h"

#include <cstdlib>

namespace cinder {
namespace {

int Cross(Vec2i a, Vec2i b) { return a.x * b.y - a.y * b.x; }

int DoubledArea(std::span<const Vec2i> ring) {
  int sum = 0;
  for (size_t i = 0; i < ring.size(); ++i) sum += Cross(ring[i], ring[(i + 1) % ring.size()]);
  return std::abs(sum);
}

/// Two edges leave a corner where two cells touch. Turning right there keeps the same empty space alongside.
size_t EdgeAfter(const Edge& edge, std::span<const Edge> edges) {
  size_t next = edges.size();
  for (size_t i = 0; i < edges.size(); ++i) {
    if (edges[i].A != edge.B) continue;
    if (Cross(edge.B - edge.A, edges[i].B - edges[i].A) < 0) return i;
    next = i;
  }
  return next;
}

}  // namespace

// Walks once along the shore of each empty space. Whenever a walk comes back to a corner it has closed a ring, and the
// largest ring of all is always one of these, since nothing lies outside it.
std::vector<Vec2i> LargestRing(std::span<const Edge> edges) {
  std::vector<Vec2i> largest;
  std::vector<bool> walked(edges.size());
  for (size_t first = 0; first < edges.size(); ++first) {
    std::vector<Vec2i> path{edges[first].A};
    for (size_t i = first; i < edges.size() && !walked[i]; i = EdgeAfter(edges[i], edges)) {
      walked[i] = true;
      const auto earlier = std::ranges::find(path, edges[i].B);
      const std::span<const Vec2i> ring(earlier, path.end());
      if (DoubledArea(ring) > DoubledArea(largest)) largest.assign(ring.begin(), ring.end());
      path.erase(earlier, path.end());
      path.push_back(edges[i].B);
    }
  }
  return largest;
}

}  // namespace cinder
