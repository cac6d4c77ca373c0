#pragma once

#include "engine/base/easing.h"
#include "game/garage/behaviour/active_item_base.h"

namespace cinder {

class ParticleSystem;

/// The base of the items that mend the train. While one is on the grid, its `Health` adds to the train's maximum.
class SupportItem : public ActiveItemBase, public IStatBonusProvider {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnAdded() override;
  void OnRemoved() override;
  void ApplyCard(const CardConfig& card) override;
  void RemoveCard(const CardConfig& card) override;

  StatModifierData GetStatModifierData() const override;

 protected:
  /// False if there was nothing to mend.
  virtual bool Restore() = 0;
  /// Gives the train the item's present `Health`, if a card has just changed that.
  virtual void FollowHealth(float healthBefore);
  bool IsPlaced() const { return _isPlaced; }

 private:
  bool PerformAction() override;
  void PlayRestoreAnimation();

  Ref<Object> animationTransform;
  Curve scaleCurve;  // one that ends at 0 makes a pulse
  float scaleMultiplier = 1.2F;
  Seconds scaleAnimationDuration = 0.3F;
  Ref<ParticleSystem> restoreParticle;  // optional

  bool _isPlaced = false;
};

}  // namespace cinder
