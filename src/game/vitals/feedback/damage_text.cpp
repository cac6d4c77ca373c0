/*
 * Animates one floating number through a pop, a drift and a shrink. `Show` resets its state and
 * activates the object, then `OnUpdate` advances the age until the phases are over and switches it
 * off. Position and scale are recomputed from that state in `Place`, so a restart or a lift takes
 * effect at once and leaves nothing to cancel.
 */
#include "game/vitals/feedback/damage_text.h"

#include "engine/content/fields.h"
#include "engine/render/drawables/world_text.h"
#include "engine/time/time.h"

namespace cinder {
namespace {

constexpr float InitialScale = 0.5F;

}  // namespace

void DamageTextColorConfig::Describe(Fields& fields) {
  fields("damageColor", damageColor);
  fields("healingColor", healingColor);
  fields("criticalColor", criticalColor);
}

Color DamageTextColorConfig::ColorOf(DamageTextType type) const {
  switch (type) {
    case DamageTextType::Damage: return damageColor;
    case DamageTextType::Healing: return healingColor;
    case DamageTextType::Critical: return criticalColor;
  }
  // Reached only by a value outside the enum, since the switch returns for each named type.
  return Color::White;
}

void DamageText::Describe(Fields& fields) {
  fields.Required("textMesh", textMesh);
  fields.Required("damageTextColorConfig", damageTextColorConfig);
  fields("phase1Duration", phase1Duration);
  fields("phase1RiseOffset", phase1RiseOffset);
  fields("phase1ScaleMultiplier", phase1ScaleMultiplier);
  fields("phase1XOffsetRange", phase1XOffsetRange);
  fields("phase1YOffsetRange", phase1YOffsetRange);
  fields("phase2Duration", phase2Duration);
  fields("phase2RiseOffset", phase2RiseOffset);
  fields("phase3Duration", phase3Duration);
  fields("phase3RiseOffset", phase3RiseOffset);
}

void DamageText::Show(float amount, Vec2 basePosition, DamageTextType textType, float yOffset) {
  // Floored first, so 12.9 shows 12 rather than 13.
  textMesh->SetText(std::to_string(RoundToInt(std::floor(amount))));
  textMesh->SetColor(damageTextColorConfig->ColorOf(textType));

  Random& random = Random::Cosmetic();
  // The sideways offset is reached gradually during the pop, while the vertical one below shifts
  // the starting point itself.
  _sideways = random.Range(-phase1XOffsetRange, phase1XOffsetRange);
  _start = basePosition + Vec2{0, random.Range(-phase1YOffsetRange, phase1YOffsetRange) + yOffset};
  _lift = 0;
  _age = 0;
  _shownInFrame = Time::FrameNumber();
  // Placed before it is activated, so that it never appears where its last run ended.
  Place();
  GetObject().SetActive(true);
}

bool DamageText::IsFresh() const { return _shownInFrame == Time::FrameNumber() && GetObject().IsActive(); }

void DamageText::Lift(float units) {
  // Lifts add up until `Show` clears them. Placing again at once makes `Bounds` reflect the lift
  // for a caller that measures straight afterwards.
  _lift += units;
  Place();
}

Rect DamageText::Bounds() const { return textMesh->Bounds(); }

// Worked out from the age rather than tweened, so that a hail of hits allocates nothing.
void DamageText::OnUpdate(Seconds deltaTime) {
  _age += deltaTime;
  Place();
  if (_age >= phase1Duration + phase2Duration + phase3Duration) GetObject().SetActive(false);
}

// Each progress must rest at 0 before its phase and at 1 after it, so that the rises add up
// without a jump. With the default values, age 0.45 gives pop 1, drift 0.5 and shrink 0: a rise of
// 1.5 + 0.35 = 1.85 and a scale halfway from 1.2 to 1, which is 1.1.
void DamageText::Place() {
  const Seconds driftEnd = phase1Duration + phase2Duration;
  const Seconds end = driftEnd + phase3Duration;
  const float pop = Eased(Ease::OutQuad, InverseLerp(0, phase1Duration, _age));
  const float drift = InverseLerp(phase1Duration, driftEnd, _age);
  const float shrink = Eased(Ease::InQuad, InverseLerp(driftEnd, end, _age));

  const float rise = pop * phase1RiseOffset + drift * phase2RiseOffset + shrink * phase3RiseOffset;
  GetObject().SetPosition(_start + Vec2{pop * _sideways, rise + _lift});
  GetObject().SetLocalScale(Lerp(Lerp(InitialScale, phase1ScaleMultiplier, pop), 1.F, drift) * (1 - shrink));
}

}  // namespace cinder
