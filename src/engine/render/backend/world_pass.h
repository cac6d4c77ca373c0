#pragma once

#include <cstddef>
#include <vector>

namespace cinder {

class Drawable;
class Object;
class Painter;

/// Draws every active `Drawable` of the scene in sorting order.
class WorldPass {
 public:
  WorldPass();

  void Draw(Painter& painter);

 private:
  /// One place in the order: a drawable, or else the object of a sorting group.
  struct Entry {
    int order = 0;
    size_t arrival = 0;
    const Drawable* drawable = nullptr;
    const Object* group = nullptr;
  };

  void Gather(const Object& object, bool isOpenedGroup);
  void DrawFrom(size_t first, Painter& painter);

  std::vector<Entry> _entries;  // a stack: the world's, then those of each group being drawn
};

}  // namespace cinder
