#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/items/item_type.h"

namespace cinder {

class Item;
class ItemData;
class ItemProgress;
class Label;

/// One stat, in the player's words.
struct StatLine {
  std::string label;
  std::string value;
  std::string gain{};  // what the next upgrade adds, such as "+2"; may be empty
};

/// An item's type, then its one to three stats at an upgrade level.
std::vector<StatLine> StatLinesOf(ItemType type, const ItemData& data, int upgradeLevel);

/// The block of stats in an item's popup.
class ItemStatsDisplay : public Component {
 public:
  void Describe(Fields& fields) override;

  /// At merge level 1, with the gains of the next upgrade if there is one.
  void UpdateStats(const ItemProgress& item);
  /// At the item's own merge level.
  void UpdateStatsForGarage(const Item& item);

 private:
  struct Row {
    void Describe(Fields& fields);

    Ref<Object> container;
    Ref<Label> label;
    Ref<Label> value;
  };

  void Show(const std::vector<StatLine>& lines, bool showGains);

  std::array<Row, 4> rows;
  Color diffColor = Color::Green;
};

}  // namespace cinder
