/*
 * Shows health on three kinds of bar: a resized sprite for enemies, a slider for bosses, and
 * sliders with numbers for the player. The player's bar also has a second slider that trails
 * behind a loss, so that the damage stays visible for a moment. Each update is given the current
 * and maximum values, and only that trailing slider carries state from one to the next.
 */
#include "game/vitals/health_bars.h"

#include "engine/content/fields.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"

namespace cinder {
namespace {

void Fill(Slider& slider, float current, float max) {
  // The maximum goes first, so that the new value is set against the new range.
  slider.SetMaxValue(max);
  slider.SetValue(current);
}

// The fraction is cut off, so 0.6 reads as 0.
std::string WholePart(float value) { return std::to_string(static_cast<int>(value)); }

}  // namespace

void EnemyHealthBar::Describe(Fields& fields) {
  fields.Required("healthBarRenderer", healthBarRenderer);
  fields("fullWidth", fullWidth);
}

void EnemyHealthBar::UpdateHealthDisplay(float currentHealth, float maxHealth) {
  // Health 30 of 120 gives a quarter of `fullWidth`; the height is kept.
  healthBarRenderer->SetSize({InverseLerp(0, maxHealth, currentHealth) * fullWidth, healthBarRenderer->Size().y});
}

void BossHealthBar::Describe(Fields& fields) { fields.Required("bossHealthSlider", bossHealthSlider); }

void BossHealthBar::UpdateHealthDisplay(float currentHealth, float maxHealth) {
  Fill(*bossHealthSlider, currentHealth, maxHealth);
}

void PlayerHealthBar::Describe(Fields& fields) {
  fields.Required("healthSlider", healthSlider);
  fields.Required("healthText", healthText);
  fields.Required("damageSlider", damageSlider);
  fields("damageDelay", damageDelay);
  fields("damageLagDuration", damageLagDuration);
  fields.Required("shieldSlider", shieldSlider);
  fields.Required("shieldText", shieldText);
}

// Ends the drain and catches up, so that no stale loss shows when the bar returns.
void PlayerHealthBar::OnDisable() {
  _damageSequence.Kill();
  damageSlider->SetValue(healthSlider->GetValue());
}

void PlayerHealthBar::UpdateHealthDisplay(float currentHealth, float maxHealth) {
  Fill(*healthSlider, currentHealth, maxHealth);
  healthText->SetText(WholePart(currentHealth));

  damageSlider->SetMaxValue(maxHealth);
  // The old drain would go on writing towards its old target, so it stops before the slider is
  // read.
  _damageSequence.Kill();
  const float lagging = damageSlider->GetValue();
  // Healing up to or past the trailing value leaves no loss to show, so it jumps.
  if (currentHealth >= lagging) {
    damageSlider->SetValue(currentHealth);
    return;
  }
  const auto drain = [this, lagging, currentHealth](float t) {
    damageSlider->SetValue(Lerp(lagging, currentHealth, t));
  };
  // Each further hit restarts the delay from wherever the slider stands: hit down to 50 while
  // draining from 100 to 70, it may wait at 85 and then fall to 50.
  _damageSequence = TweenProgress(this, damageLagDuration, drain).SetDelay(damageDelay);
}

void PlayerHealthBar::UpdateShieldDisplay(float currentShield, float maxShield) {
  Fill(*shieldSlider, currentShield, maxShield);
  shieldText->SetText(WholePart(currentShield));
}

}  // namespace cinder
