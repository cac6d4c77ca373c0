#pragma once

#include "engine/scene/component.h"

namespace cinder {

class Material;
struct Sprite;

/// Draws a glowing outline around its object on request: how the tutorial points at an item.
class OutlineCreator : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Does nothing if there is one already.
  void CreateOutline();
  void ClearOutline();
  bool HasOutline() const { return _outlineInstance.IsAlive(); }

 private:
  const Sprite* outlineSprite = nullptr;  // the silhouette to outline
  const Material* outlineMaterial = nullptr;

  Ref<Object> _outlineInstance;
};

}  // namespace cinder
