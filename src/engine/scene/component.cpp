/*
 * Works out whether a component should run, and calls its enable or disable hook only when that
 * changes.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace cinder {

Vec2 Component::Position() const { return _object->Position(); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::Refresh() {
  const bool shouldRun = _created && _enabled && _object->IsActive();
  if (shouldRun == _running) return;
  // Set before the hooks, so that a hook which calls `SetEnabled` is compared with the new state
  // and does not run twice.
  _running = shouldRun;
  if (_running) {
    Scene::Get().Enlist(*this);
    OnEnable();
  } else {
    Scene::Get().Discharge(*this);
    // What was tied to `WhileEnabled` has ended by the time `OnDisable` runs.
    _whileEnabled.End();
    OnDisable();
  }
}

}  // namespace cinder
