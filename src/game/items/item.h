#pragma once

#include "engine/scene/component.h"
#include "game/items/item_config.h"
#include "game/items/item_data.h"
#include "game/items/progression/item_progress.h"

namespace cinder {

/// What an item object is: its kind, its numbers at its merge level, and the player's progress with the kind.
class Item : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  const ItemConfig& Config() const { return *config; }
  const ItemData& Data() const { return *data; }
  ItemProgress& Progress() const { return *progress; }

  ItemType Type() const { return config->Type(); }
  int MergeLevel() const { return data->MergeLevel(); }
  /// At this merge level and the kind's present upgrade level.
  float EffectiveValue() const { return data->GetEffectiveValue(progress->UpgradeLevel()); }
  float EffectiveRegen() const { return data->GetEffectiveRegen(progress->UpgradeLevel()); }

  /// Of the same kind and merge level.
  bool IsSameAs(const Item& other) const { return Type() == other.Type() && MergeLevel() == other.MergeLevel(); }

 private:
  const ItemConfig* config = nullptr;
  const ItemData* data = nullptr;
  ItemProgress* progress = nullptr;
};

}  // namespace cinder
