#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace cinder {

class Canvas;

/// The active objects of some canvases from back to front, each with what it inherits. Drawing and touching both go by
/// it, so what is seen on top is what a finger reaches. It is good until the scene next changes.
class DisplayList {
 public:
  struct Entry {
    Object* object = nullptr;
    Appearance appearance;
    int sequence = 0;  // in the walk of the trees
  };

  void Rebuild(const std::vector<Canvas*>& canvases);
  const std::vector<Entry>& Entries() const { return _entries; }

  void Draw(Painter& painter) const;
  /// The topmost entry that stops a touch there, if any. Nothing within `ignored` does.
  const Entry* Pick(Vec2 screenPoint, const Object* ignored = nullptr) const;

 private:
  void Add(Object& object, Appearance appearance);

  std::vector<Entry> _entries;
  mutable const Material* _grey = nullptr;  // loaded when first needed
};

}  // namespace cinder
