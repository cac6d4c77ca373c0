#pragma once

#include "engine/ui/pointer.h"

namespace cinder {

class EquipmentUI;
class ItemProgress;
class UIItemRefs;

/// An item's card as the finger meets it. That of a locked item takes no touch.
/// The loadout lies above the collection, so an upward drag could mean either: a card in the collection scrolls it
/// along until the finger leaves it, and only then comes loose, while the collection goes back to where it stood.
class DraggableCard : public Component, public DragHandler {
 public:
  void Describe(Fields& fields) override;

  void Initialize(ItemProgress& item, EquipmentUI& screen);
  ItemProgress& Progress() const { return *itemProgress; }
  /// Makes it the last child of `place`, showing its item as it is now.
  void RestIn(Object& place);
  bool IsLifted() const { return _grip == Grip::Lifted; }

  bool TakesTouches() const override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  enum class Grip { None, Scrolling, Lifted };

  bool ShouldScroll(const PointerEvent& event) const;
  void Lift();

  Ref<UIItemRefs> itemRefs;

  Ref<EquipmentUI> equipmentUI;
  ItemProgress* itemProgress = nullptr;
  Grip _grip = Grip::None;
  float _scrolledFrom = 0;  // the collection's offset when the drag began, in canvas units
};

}  // namespace cinder
