#pragma once

#include "game/core/popups/popup.h"
#include "game/garage/drag/drag_item.h"

namespace cinder {

class Image;
class ItemStatsDisplay;
class Label;

/// What a tap on an item in the garage tells about it.
class GarageItemDetailsPopup : public IPopup, public IItemDetailsView {
 public:
  void Describe(Fields& fields) override;
  void Initialize(const Item& item) override;

 private:
  Ref<Image> itemIcon;
  Ref<Label> levelText;
  Ref<Label> nameText;
  Ref<ItemStatsDisplay> statsDisplay;
  Ref<Button> closeButton;
};

}  // namespace cinder
