#pragma once

#include <memory>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/signal.h"

namespace cinder {

class DragAndDropController;
class DragItem;
class ItemConfigGroup;

enum class MergeContext { Inventory, Belt };

/// One way for two items to become one.
class IMergeRule {
 public:
  virtual ~IMergeRule() = default;

  virtual bool CanMerge(const DragItem& a, const DragItem& b, MergeContext context) const = 0;
  /// The new item, in the place of `b`; null, with nothing changed, if there is none to make.
  virtual DragItem* Merge(DragItem& a, DragItem& b) = 0;
};

/// Asks its rules in order of registration; the first that applies decides.
class MergeRuleManager {
 public:
  void RegisterRule(std::shared_ptr<IMergeRule> rule) { _rules.push_back(std::move(rule)); }
  DragItem* TryMerge(DragItem& a, DragItem& b, MergeContext context) const;

 private:
  std::vector<std::shared_ptr<IMergeRule>> _rules;
};

/// Turns two equal items into one of the next merge level. The new item never merges again by itself.
class ItemMergingSystem {
 public:
  /// The new item.
  static inline Signal<DragItem&> OnItemMerged;

  static void InitializeRules(const ItemConfigGroup& configGroup, DragAndDropController& controller);
  /// On the grid `a` is dropped on `b`; on the belt `b` is dropped on `a`. Null if they do not merge.
  static DragItem* TryMerge(DragItem& a, DragItem& b, MergeContext context);

 private:
  static inline PerGame<MergeRuleManager> ruleManager{MergeRuleManager()};
};

}  // namespace cinder
