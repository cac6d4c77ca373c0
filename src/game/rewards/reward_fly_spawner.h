#pragma once

#include <functional>

#include "engine/scene/single_instance.h"
#include "game/rewards/reward.h"

namespace cinder {

class ParticleSystem;

/// Where on the screen each counter is.
class UIFlyTargets : public Component, public SingleInstance<UIFlyTargets> {
 public:
  void Describe(Fields& fields) override { fields("targets", targets); }
  void OnCreate() override { static_cast<void>(ClaimInstance()); }

  /// In canvas units; the origin for a counter that has no anchor.
  Vec2 GetWorldPos(FlyTargetId id) const;

 private:
  std::map<FlyTargetId, Ref<Object>> targets;
};

/// A cloud of icons that hangs for a moment, flies to its counter and reports its amount there.
class RewardParticle : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetBurstCount(int count);
  void SetParticleScale(float scale);
  void Init(const Sprite* icon, int amount, FlyTargetId target, std::function<void(int)> onArrive);

 private:
  void FlyToTarget();

  Ref<ParticleSystem> _ps;

  int _amount = 0;
  FlyTargetId _target = FlyTargetId::Currency;
  std::function<void(int)> _onArrive;
};

/// Sends rewards flying to their counters. What flies is already the player's: a flight only shows it arriving.
class RewardFlySpawner : public Component, public SingleInstance<RewardFlySpawner> {
 public:
  /// Between one reward of a popup and the next.
  static constexpr Seconds SpawnDelay = 0.25F;

  void Describe(Fields& fields) override { fields.Required("particlePrefab", particlePrefab); }
  void OnCreate() override { static_cast<void>(ClaimInstance()); }

  /// `from` is in canvas units. `onAdd` gets the amount on arrival, and may outlive whoever asked. A flight cut short
  /// never calls it, so it must not be what pays the reward.
  void Spawn(const Sprite* icon, int amount, Vec2 from, FlyTargetId target, std::function<void(int)> onAdd);

 private:
  const Template* particlePrefab = nullptr;
};

}  // namespace cinder
