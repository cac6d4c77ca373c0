/*
 * Keeps a trigger box the size of the camera's view and wakes each activatable object that touches
 * it. While the trigger is enabled, its size is compared with the view on every update.
 */
#include "game/combat/enemies/enemy_activation_trigger.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/combat/enemies/activatable.h"

namespace cinder {

void EnemyActivationTrigger::Describe(Fields& fields) {
  fields.Required("trigger", trigger);
  fields.Required("camera", camera);
}

void EnemyActivationTrigger::Initialize() { trigger->SetTrigger(true); }

void EnemyActivationTrigger::EnableTrigger() {
  // Fitted before it is enabled, so that the first contacts are already those of the current view.
  FitToView();
  trigger->SetEnabled(true);
}

void EnemyActivationTrigger::DisableTrigger() { trigger->SetEnabled(false); }

// A window made wider in mid-level would otherwise show enemies popping into view.
void EnemyActivationTrigger::OnUpdate(Seconds /*deltaTime*/) {
  if (trigger->IsEnabled()) FitToView();
}

void EnemyActivationTrigger::FitToView() {
  // The orthographic size is half the view's height. A size of 5 at an aspect of 1.6 gives a box
  // 16 wide and 10 high.
  const Vec2 size = 2 * camera->OrthographicSize() * Vec2{camera->Aspect(), 1};
  // The collider is touched only when the size has really changed.
  if (std::exchange(_size, size) != size) trigger->SetSize(size);
}

void EnemyActivationTrigger::OnContact(Collider& other) {
  if (auto* sleeper = other.GetObject().Get<IActivatable>()) sleeper->Activate();
}

}  // namespace cinder
