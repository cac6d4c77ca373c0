#pragma once

#include <optional>

#include "game/items/item.h"
#include "game/items/stat.h"

namespace cinder {

/// The part of an item that gives a standing bonus while it is on the grid.
class PassiveItemBase : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void OnAdded() {}
  /// May come without an `OnAdded` before it.
  virtual void OnRemoved() {}

  const Item& GetItem() const { return *item; }

 private:
  Ref<Item> item;
};

/// Raises the raid coins paid for each level won.
class MoneyBagItem : public PassiveItemBase {
 public:
  void OnAdded() override;
  void OnRemoved() override;

 private:
  std::optional<StatModifier> _bonusModifier;
};

}  // namespace cinder
