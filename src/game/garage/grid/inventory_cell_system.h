#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "game/garage/grid/cell.h"

namespace cinder {

class DragItem;
class SpriteRenderer;
struct Sprite;

/// How cells look, at rest and under a dragged item or expander.
class CellVisualData : public Asset {
 public:
  void Describe(Fields& fields) override;

  const Sprite* lockedSprite = nullptr;
  const Sprite* unlockedSprite = nullptr;
  Color transparentColor = Color::Clear;                    // locked, at rest
  Color defaultColor = Color::White;                        // unlocked, at rest
  Color accessibleColor = Color::Green;                     // under an item that fits
  Color partialColor{1, 0.92156863F, 0.015686275F, 1};      // under an item that partly fits
  Color lockedDefaultColor = Color::White;                  // locked, while an expander is held
  Color lockedHoveredColor = Color::Green.WithAlpha(0.5F);  // under an expander that cannot unlock there
  Color lockedValidPlacementColor = Color::Green;           // under one that can
};

/// One cell of the grid: locked or not, and holding at most one item.
class InventoryCellSystem : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Locked, to begin with.
  void InitCell(Cell place, const CellVisualData& visualData);

  Cell Place() const { return _place; }
  bool IsLocked() const { return _isLocked; }
  void SetLocked(bool locked);
  DragItem* GetOccupant() const { return _occupant; }
  void SetOccupant(DragItem* occupant);
  void FreeCell() { SetOccupant(nullptr); }
  bool IsAvailable() const { return !_isLocked && !_occupant; }

  void Highlight(Color color);
  /// Back to the look of its lock state.
  void ResetHighlight();

 private:
  Ref<SpriteRenderer> spriteRenderer;

  Cell _place;
  bool _isLocked = true;
  Ref<DragItem> _occupant;
  const CellVisualData* _visualData = nullptr;
};

}  // namespace cinder
