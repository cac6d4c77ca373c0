/*
 * Turns a short list of points into everything that has to follow the land. Validation guarantees
 * the order and gentle slope that the height lookup and tracing count on. On creation the land is
 * traced twice, once as the path of the train's middle and once as the surface itself, and then
 * the standing objects are lifted onto it.
 */
#include "game/levels/ground_line.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/drawables/ground_strip.h"
#include "game/train/train_path.h"

namespace cinder {
namespace {

constexpr float PieceLength = 0.5F;  // units
constexpr float RunIn = 30;          // units of flat land before the start
/// Rise over run from point to point. On steeper land the long train would bury its nose.
constexpr float SteepestGrade = 0.15F;

}  // namespace

void GroundLine::Describe(Fields& fields) {
  fields.Required("points", points);
  fields("wheelbase", wheelbase);
  fields("runOut", runOut);
  fields.Required("strip", strip);
  fields.Required("collider", collider);
  fields.Required("trainPath", trainPath);
  fields.Required("standing", standing);
}

void GroundLine::Validate() {
  if (points.size() < 2) throw ContentError("a ground line needs at least two points");
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 step = points[i] - points[i - 1];
    // Strictly rising x lets HeightAt search by halves, and keeps it from interpolating across a
    // gap of zero width.
    if (step.x <= 0) throw ContentError(fmt::format("the ground line turns back at x = {}", points[i].x));
    // A step 10 units wide may rise or fall by at most 1.5.
    if (std::abs(step.y) > SteepestGrade * step.x) {
      throw ContentError(fmt::format("the ground line is too steep before x = {}", points[i].x));
    }
  }
}

float GroundLine::HeightAt(float x) const {
  // Finds the first point to the right of x. If that is the first of all, x lies before the land;
  // if there is none, x is at or past the last point. Both cases return the end's height.
  const auto next = std::ranges::upper_bound(points, x, {}, [](Vec2 point) { return point.x; });
  if (next == points.begin()) return points.front().y;
  if (next == points.end()) return points.back().y;
  const Vec2 previous = *std::prev(next);
  return previous.y + (next->y - previous.y) * Eased(Ease::InOutSine, InverseLerp(previous.x, next->x, x));
}

std::vector<Vec2> GroundLine::Trace(float span) const {
  const float start = points.front().x;
  const float end = points.back().x;
  // Rounded up so that no piece is longer than PieceLength: 10.2 units make 21 pieces, and the
  // last one ends exactly at the final point.
  const int pieces = static_cast<int>(std::ceil((end - start) / PieceLength));
  std::vector<Vec2> line;
  for (int piece = 0; piece <= pieces; ++piece) {
    const float x = Lerp(start, end, static_cast<float>(piece) / static_cast<float>(pieces));
    // The beam's middle is halfway between its ends, so a span of 5 at x = 20 averages the heights
    // at 17.5 and 22.5. A span of 0 gives the land itself.
    const float y = (HeightAt(x - span / 2) + HeightAt(x + span / 2)) / 2;
    // On a flat run the previous point is replaced instead of followed, which leaves only the
    // run's two ends.
    const bool staysFlat = line.size() >= 2 && line.back().y == y && line[line.size() - 2].y == y;
    if (staysFlat) line.pop_back();
    line.emplace_back(x, y);
  }
  return line;
}

void GroundLine::OnCreate() {
  std::vector<Vec2> waypoints = Trace(wheelbase);
  // The train path gets world positions, whereas the collider and the strip below get points in
  // the level's space.
  for (Vec2& point : waypoints) point = GetObject().ToWorld(point);
  trainPath->SetWaypoints(std::move(waypoints));

  std::vector<Vec2> line = Trace(0);
  line.insert(line.begin(), line.front() - Vec2{RunIn, 0});
  line.push_back(line.back() + Vec2{runOut, 0});
  collider->SetPoints(line);
  strip->SetPoints(std::move(line));

  for (Object* child : standing->Children()) {
    const Vec2 position = child->LocalPosition();
    // Adds the ground to the child's own height: y = 2 over ground at 0.5 becomes 2.5. A second
    // pass would lift it again.
    child->SetLocalPosition(position + Vec2{0, HeightAt(position.x)});
  }
}

}  // namespace cinder
