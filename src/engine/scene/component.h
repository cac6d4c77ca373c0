#pragma once

#include <string_view>
#include <type_traits>

#include "engine/base/maths.h"
#include "engine/base/ref.h"

namespace cinder {

class Collider;
class Fields;
class Object;

/// One behaviour of a scene object. Subclasses override the hooks they need; only those cost a frame anything.
class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Names the fields that content may set: `fields("speed", speed);`. A subclass calls its base first.
  virtual void Describe(Fields& /*fields*/) {}
  /// For `--check-content`, with fields bound and no hook run: throws `ContentError` if they make no sense together.
  virtual void Validate() {}

  /// Once, active or not, when every field in the whole template is bound.
  virtual void OnCreate() {}
  /// Whenever the component becomes enabled on an active object; for a new one, after every `OnCreate` of the template.
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  /// Every frame, with the frame's game time, which is 0 while the game is paused.
  virtual void OnUpdate(Seconds /*deltaTime*/) {}
  /// Every frame, after updates, tweens and physics.
  virtual void OnAfterFrame(Seconds /*deltaTime*/) {}
  /// A collider of this object, or of the body that this object carries, began to touch `other`.
  virtual void OnContact(Collider& /*other*/) {}
  /// A clip of this object's animator passed an event.
  virtual void OnClipEvent(std::string_view /*name*/) {}
  /// The object moved to another physics layer.
  virtual void OnLayerChanged() {}
  virtual void OnDisable() {}
  /// At the end of the frame in which the object was destroyed. All that dies with it is still there.
  virtual void OnDestroy() {}

  Object& GetObject() const { return *_object; }
  /// The object's world position.
  Vec2 Position() const;

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return _enabled; }
  /// Between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return _running; }
  /// An owner for subscriptions and timers that are to end when this component is next disabled.
  Life WhileEnabled() const { return _whileEnabled; }

  /// Which of the per-frame hooks a class overrides.
  struct Hooks {
    bool start = false;
    bool update = false;
    bool afterFrame = false;
  };
  template <class T>
  static constexpr Hooks HooksOf() {
    // An override that is not public fails the test too, and so counts.
    return {.start = !requires {requires std::is_same_v<decltype(&T::OnStart), decltype(&Component::OnStart)>;
  }
  , .update = !requires { requires std::is_same_v<decltype(&T::OnUpdate), decltype(&Component::OnUpdate)>; }
  , .afterFrame = !requires { requires std::is_same_v<decltype(&T::OnAfterFrame), decltype(&Component::OnAfterFrame)>; }
};
}  // namespace cinder

private:
friend class Object;
friend class Scene;
using Trackable::Doom;

/// Runs the enable or disable hook if one is due.
void Refresh();

Object* _object = nullptr;
Scope _whileEnabled;
Hooks _hooks;
uint64_t _enlisted = 0;  // the scene's number for its latest enabling
bool _enabled = true;
bool _created = false;
bool _running = false;
}
;

}  // namespace cinder
