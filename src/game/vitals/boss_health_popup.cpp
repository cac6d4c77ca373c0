#include "game/vitals/boss_health_popup.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "game/vitals/health_component.h"

namespace cinder {

void BossHealthPopup::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("healthComponent", healthComponent);
  fields.Required("bossName", bossName);
}

void BossHealthPopup::Initialize(std::string_view name) { bossName->SetText(name); }

void BossHealthPopup::Activate() {
  // It is activated again when a popup above it closes, which must not take the bar away in mid-fight.
  if (!std::exchange(_hasBeenShown, true)) healthComponent->HideHealthBar();
}

}  // namespace cinder
