#pragma once

#include <cstdint>

#include "engine/base/named_enum.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace cinder {

class WorldText;

NAMED_ENUM(DamageTextType, Damage, Healing, Critical);

/// The colour of each kind of floating number.
class DamageTextColorConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  Color ColorOf(DamageTextType type) const;

 private:
  Color damageColor = Color::White;
  Color healingColor = Color::Green;
  Color criticalColor{1, 0.5F, 0, 1};
};

/// One floating number. It pops up, drifts, shrinks away and then deactivates itself.
class DamageText : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate(Seconds deltaTime) override;

  /// Shows the amount, rounded down. A number that is still showing starts again.
  void Show(float amount, Vec2 basePosition, DamageTextType textType, float yOffset = 0);
  /// Raises it above its own path for the rest of its life, so that it clears a newer number.
  void Lift(float units);
  /// In world units, where it is drawn now.
  Rect Bounds() const;
  /// Shown since this frame began, and still on show.
  bool IsFresh() const;

 private:
  Ref<WorldText> textMesh;
  const DamageTextColorConfig* damageTextColorConfig = nullptr;
  // Offsets are in units.
  Seconds phase1Duration = 0.2F;
  float phase1RiseOffset = 1.5F;
  float phase1ScaleMultiplier = 1.2F;
  float phase1XOffsetRange = 0.5F;
  float phase1YOffsetRange = 0.25F;
  Seconds phase2Duration = 0.5F;
  float phase2RiseOffset = 0.7F;
  Seconds phase3Duration = 0.2F;
  float phase3RiseOffset = 0.25F;

  void Place();

  Vec2 _start{0};
  float _sideways = 0;
  float _lift = 0;  // units
  Seconds _age = 0;
  int64_t _shownInFrame = -1;
};

}  // namespace cinder
