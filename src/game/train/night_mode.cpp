/*
 * Hands the lamp's world position and direction to the night material, but only while the last
 * signal heard said night. The handler does the gating and the headlight does the sums.
 */
#include "game/train/night_mode.h"

#include "engine/content/fields.h"
#include "engine/render/material.h"

namespace cinder {

void Headlight::Describe(Fields& fields) {
  fields.Required("nightMaterial", nightMaterial);
  fields("lightOffset", lightOffset);
  fields("lightDirection", lightDirection);
}

void Headlight::UpdateHeadlightIfNeeded(const Object* rotationTransform) {
  if (rotationTransform == nullptr) return;
  nightMaterial->SetVector("_LightOrigin", rotationTransform->ToWorld(lightOffset));
  // A direction is only turned, never shifted like the offset above, and is brought to length 1.
  nightMaterial->SetVector("_LightDirection", Normalized(Rotated(lightDirection, rotationTransform->Rotation())));
}

void NightModeHandler::Describe(Fields& fields) { fields.Required("headlight", headlight); }

void NightModeHandler::OnEnable() {
  OnNightModeChanged.Subscribe(WhileEnabled(), [this](bool night) { isNight = night; });
}

void NightModeHandler::UpdateHeadlightIfNeeded(const Object* rotationTarget) {
  if (isNight) headlight->UpdateHeadlightIfNeeded(rotationTarget);
}

}  // namespace cinder
