#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/content/fields.h"
#include "game/core/wallet/card_rarity.h"
#include "game/core/wallet/currencies_controller.h"

namespace cinder {

class EquipmentProgressionSystem;
class ItemProgress;
struct Sprite;

/// The counter that a claimed reward flies to. `Currency` is the coin counter, and stands for any currency that has
/// none of its own here.
NAMED_ENUM(FlyTargetId, Currency, Premium, Fragments, Energy);

/// Something that a reward screen shows as a tile and then pays.
class IReward {
 public:
  virtual ~IReward() = default;

  /// The template's root carries a `FragmentItemUI`.
  virtual void SpawnUI(Object& parent, const Template& tile) = 0;
  /// Null before `SpawnUI`, and for a reward that has nothing to show.
  virtual Object* UiObject() const = 0;
  virtual void Distribute(int multiplier) = 0;
  /// Distributes at once, while the counter goes on showing the old number until the result is called: when the
  /// reward's flight lands there.
  virtual std::function<void()> Grant(int multiplier) {
    Distribute(multiplier);
    return [] {};
  }

  virtual int VisualAmount() const = 0;
  virtual const Sprite* FlyIcon() const { return nullptr; }
  virtual FlyTargetId FlyTarget() const { return FlyTargetId::Currency; }
};

/// Shared, since a reward in flight outlives its popup.
using Rewards = std::vector<std::shared_ptr<IReward>>;

/// An amount of one currency.
class CurrencyReward : public IReward {
 public:
  CurrencyReward(CurrencyType type, int amount, const EquipmentProgressionSystem& equipment);

  void SpawnUI(Object& parent, const Template& tile) override;
  Object* UiObject() const override { return _uiObj; }
  void Distribute(int multiplier) override;
  std::function<void()> Grant(int multiplier) override;
  int VisualAmount() const override { return _amount; }
  const Sprite* FlyIcon() const override { return _icon; }
  FlyTargetId FlyTarget() const override {
    if (_type == CurrencyType::Premium) return FlyTargetId::Premium;
    return _type == CurrencyType::Energy ? FlyTargetId::Energy : FlyTargetId::Currency;
  }

 private:
  CurrencyType _type;
  int _amount;
  const Sprite* _icon;
  Ref<Object> _uiObj;
};

/// Fragments of one item. Without an item it shows nothing and pays nothing.
class FragmentReward : public IReward {
 public:
  /// Of a random item of that rarity, an unlocked one if there is any.
  FragmentReward(CardRarity rarity, int count, EquipmentProgressionSystem& equipment);
  FragmentReward(ItemProgress* item, int count, EquipmentProgressionSystem& equipment)
      : _equipment(equipment), _item(item), _count(count) {}

  void SpawnUI(Object& parent, const Template& tile) override;
  Object* UiObject() const override { return _uiObj; }
  void Distribute(int multiplier) override;
  int VisualAmount() const override { return _count; }
  const Sprite* FlyIcon() const override;
  FlyTargetId FlyTarget() const override { return FlyTargetId::Fragments; }

  ItemProgress* Item() const { return _item; }
  CardRarity Rarity() const;

 private:
  EquipmentProgressionSystem& _equipment;
  ItemProgress* _item;
  int _count;
  Ref<Object> _uiObj;
};

}  // namespace cinder
