#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace cinder {

class Label;
class Slider;
class SpriteRenderer;

/// What a `HealthComponent` shows itself on.
class BaseHealthBar : public Component {
 public:
  virtual void UpdateHealthDisplay(float currentHealth, float maxHealth) = 0;
  virtual void UpdateShieldDisplay(float /*currentShield*/, float /*maxShield*/) {}
  virtual void Show() { GetObject().SetActive(true); }
  virtual void Hide() { GetObject().SetActive(false); }
};

/// The strip above an ordinary enemy.
class EnemyHealthBar : public BaseHealthBar {
 public:
  void Describe(Fields& fields) override;
  void UpdateHealthDisplay(float currentHealth, float maxHealth) override;

 private:
  Ref<SpriteRenderer> healthBarRenderer;
  float fullWidth = 1.28F;  // units
};

/// The slider on a boss's popup.
class BossHealthBar : public BaseHealthBar {
 public:
  void Describe(Fields& fields) override;
  void UpdateHealthDisplay(float currentHealth, float maxHealth) override;

 private:
  Ref<Slider> bossHealthSlider;
};

/// The train's health and shield, always shown. Health just lost lingers as a strip before it drains away.
class PlayerHealthBar : public BaseHealthBar {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override;

  void UpdateHealthDisplay(float currentHealth, float maxHealth) override;
  void UpdateShieldDisplay(float currentShield, float maxShield) override;
  void Show() override {}
  void Hide() override {}

 private:
  Ref<Slider> healthSlider;
  Ref<Label> healthText;
  Ref<Slider> damageSlider;
  Seconds damageDelay = 0.75F;
  Seconds damageLagDuration = 0.5F;
  Ref<Slider> shieldSlider;
  Ref<Label> shieldText;

  Tween _damageSequence;
};

}  // namespace cinder
