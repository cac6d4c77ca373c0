#pragma once

#include "engine/scene/layer.h"

namespace cinder {

class SortingGroup;
class SpriteRenderer;

/// The physics layers that code asks about.
struct CollisionLayers {
  static inline const Layer PlayerHealth = Layer::Named("PlayerHealth");
  static inline const Layer World = Layer::Named("World");
  static inline const Layer WorldIgnoreBullet = Layer::Named("WorldIgnoreBullet");
  static inline const Layer Enemy = Layer::Named("Enemy");
  static inline const Layer DeadEnemy = Layer::Named("DeadEnemy");
  static inline const Layer EnemyBulletTarget = Layer::Named("EnemyBulletTarget");
  static inline const Layer PlayerInteraction = Layer::Named("PlayerInteraction");
  static inline const Layer EnemyActivationTrigger = Layer::Named("EnemyActivationTrigger");

  static bool IsGroundLayer(Layer layer) { return layer == World || layer == WorldIgnoreBullet; }
};

/// What the player's weapons aim at and hit.
struct TargetLayerMasks {
  static inline const LayerMask AllTargets{CollisionLayers::Enemy, CollisionLayers::EnemyBulletTarget};

  /// The ground counts too: it stops a shot.
  static bool IsTargetLayer(Layer layer) { return AllTargets.Contains(layer) || layer == CollisionLayers::World; }
};

enum class SortingLayerType { DefaultInventory, DraggedItem };

/// The draw orders of a grid item.
struct SortingLayers {
  static constexpr int DefaultInventoryLayer = 20;
  static constexpr int DraggedItemLayer = 99;

  static void SetSortingLayer(SpriteRenderer* renderer, SortingLayerType type);
  static void SetSortingLayer(SortingGroup* group, SortingLayerType type);
};

}  // namespace cinder
