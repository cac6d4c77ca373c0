/*
 * Turns two twins into one item of the next merge level, on the grid or on the belt. TryMerge
 * screens out destroyed and locked items, then asks the rules set up by InitializeRules, which
 * must run first. The rule for the given context destroys both items and makes the new one, and
 * only then do the signal, the sound and the effect follow.
 */
#include "game/garage/drag/item_merging_system.h"

#include "game/core/game_logger.h"
#include "game/core/sound/sounds.h"
#include "game/garage/drag/drag_and_drop_controller.h"
#include "game/items/item_config_group.h"
#include "game/vitals/feedback/effect_pool_manager.h"

namespace cinder {
namespace {

/// In its own context, merges two items of one kind and merge level, unless that is the kind's highest.
class TwinMergeRule : public IMergeRule {
 public:
  TwinMergeRule(const ItemConfigGroup& configGroup, DragAndDropController& controller)
      : _configGroup(&configGroup), _controller(controller) {}

  // If the kind's highest level is 3, two level 2 items merge and two level 3 items do not.
  bool CanMerge(const DragItem& a, const DragItem& b, MergeContext context) const final {
    const Item& item = a.GetItem();
    return context == Context() && item.IsSameAs(b.GetItem()) &&
           item.MergeLevel() < _configGroup->GetMaxLevel(item.Type());
  }

  DragItem* Merge(DragItem& a, DragItem& b) final {
    const Template* prefab = _configGroup->GetPrefab(a.GetItem().Type(), a.GetItem().MergeLevel() + 1);
    // Without a template for the next level neither item has been touched, and the merge counts as
    // refused.
    return prefab != nullptr ? &Replace(a, b, *prefab, *_controller) : nullptr;
  }

 private:
  virtual MergeContext Context() const = 0;
  virtual DragItem& Replace(DragItem& a, DragItem& b, const Template& prefab, DragAndDropController& controller) = 0;

  const ItemConfigGroup* _configGroup;
  Ref<DragAndDropController> _controller;
};

class InventoryMergeRule : public TwinMergeRule {
 public:
  using TwinMergeRule::TwinMergeRule;

 private:
  MergeContext Context() const override { return MergeContext::Inventory; }

  DragItem& Replace(DragItem& a, DragItem& b, const Template& prefab, DragAndDropController& controller) override {
    // The cells of `b` pass to the new item, while `a` is the one being dropped and is simply
    // destroyed.
    a.GetObject().Destroy();
    return controller.ReplaceItemInInventory(b, prefab);
  }
};

class BeltMergeRule : public TwinMergeRule {
 public:
  using TwinMergeRule::TwinMergeRule;

 private:
  MergeContext Context() const override { return MergeContext::Belt; }

  DragItem& Replace(DragItem& a, DragItem& b, const Template& prefab, DragAndDropController& controller) override {
    // Read before `b` is destroyed, so that the new item can join the row where `b` lay.
    const Vec2 position = b.Position();
    controller.DestroyItemFromBelt(a);
    controller.DestroyItemFromBelt(b);
    DragItem& merged = controller.CreateItem(prefab);
    controller.PlaceMergedItemOnBelt(merged, position);
    return merged;
  }
};

}  // namespace

DragItem* MergeRuleManager::TryMerge(DragItem& a, DragItem& b, MergeContext context) const {
  for (const auto& rule : _rules) {
    // The first rule that accepts decides: if its merge then yields null, no other rule is tried.
    if (rule->CanMerge(a, b, context)) return rule->Merge(a, b);
  }
  return nullptr;
}

void ItemMergingSystem::InitializeRules(const ItemConfigGroup& configGroup, DragAndDropController& controller) {
  // Starting from an empty set keeps a second call from adding its rules to those of the first.
  ruleManager = MergeRuleManager();
  ruleManager->RegisterRule(std::make_shared<InventoryMergeRule>(configGroup, controller));
  ruleManager->RegisterRule(std::make_shared<BeltMergeRule>(configGroup, controller));
}

DragItem* ItemMergingSystem::TryMerge(DragItem& a, DragItem& b, MergeContext context) {
  if (a.GetObject().IsDestroyed() || b.GetObject().IsDestroyed()) return nullptr;
  if (a.IsAdLocked() || b.IsAdLocked()) {
    GameLogger::Log("ItemMergingSystem: merge canceled — one of items is ad-locked.");
    return nullptr;
  }
  DragItem* merged = ruleManager->TryMerge(a, b, context);
  // Null leaves both items as they were; past this point they are gone, and only the merged one
  // may be used.
  if (merged == nullptr) return nullptr;

  OnItemMerged.Raise(*merged);
  UiSound::Play(SoundEffectType::ItemUpgrade);
  if (EffectPoolManager::Instance) EffectPoolManager::Play("ImpactShine", merged->Position());
  return merged;
}

}  // namespace cinder
