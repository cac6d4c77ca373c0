#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace cinder {

/// An object's rectangle, for UI. Anchors and pivot are fractions, (0, 0) at the bottom left.
/// The object's local position is counted from its anchor, so it is the anchored position too.
struct Frame {
  Vec2 anchorMin{0.5F};  // of the parent's rectangle
  Vec2 anchorMax{0.5F};
  Vec2 pivot{0.5F};  // of its own rectangle
  Vec2 size{0};      // added to the span between the anchors

  bool operator==(const Frame&) const = default;
};

/// What stays as it is when an object gets a new parent.
enum class Keep { World, Local };

/// A node of the scene: a name, a transform, children and components. The scene owns it; hold it by `Ref`.
class Object final : public Trackable {
 public:
  /// An empty, active object. Most objects come from `Instantiate` instead.
  static Object& Create(std::string name, Object* parent = nullptr);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Deactivates the object and all beneath it now, and deletes them at the end of the frame. Harmless twice.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const { return IsDoomed(); }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Layer GetLayer() const { return _layer; }
  void SetLayer(Layer layer);

  void SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  /// Active, with every ancestor active.
  bool IsActive() const { return _active; }
  /// Ends when the object is next deactivated.
  Life WhileActive() const { return _whileActive; }

  // The tree.

  Object* Parent() const { return _parent; }
  /// Children destroyed in this frame are still here, inactive. Copy the list before moving children out of it.
  const std::vector<Object*>& Children() const { return _children; }
  void SetParent(Object* parent, Keep keep = Keep::World);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// True also for the object itself.
  bool IsWithin(const Object& ancestor) const;
  /// The shallowest descendant of that name, active or not; "Turret/Barrel" looks for one beneath the other.
  Object* Find(std::string_view path) const;

  // Components.

  /// Adds a component and runs its creation and enable hooks.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto& component =
        static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), Component::HooksOf<T>()));
    Awaken(component);
    return component;
  }
  /// Adds a component and runs no hook: `AwakenTree` does, once a whole template stands.
  Component& Attach(std::unique_ptr<Component> component, Component::Hooks hooks);
  void AwakenTree();
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// The first component that is a `T`, which may be a base class or an interface.
  template <class T>
  T* Get() const {
    // A crowd's hits ask each enemy for the same interface again and again, and a cast across to an interface costs
    // a walk through the type's bases: the last kind found is kept. Components are only added until the object is
    // freed, so what was found first stays first.
    if (_found.kind == &KindOf<T>) return static_cast<T*>(_found.match);
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) {
        _found = {.kind = &KindOf<T>, .match = const_cast<std::remove_const_t<T>*>(match)};
        return match;
      }
    }
    return nullptr;
  }
  /// These three look at the object itself first, and at inactive objects too.
  template <class T>
  T* GetInParent() const {
    T* match = Get<T>();
    return match != nullptr || _parent == nullptr ? match : _parent->GetInParent<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (size_t i = 0; match == nullptr && i < _children.size(); ++i) {
      if (!_children[i]->IsDestroyed()) match = _children[i]->GetInChildren<T>();
    }
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> matches;
    Collect(matches);
    return matches;
  }

  // The transform, in the parent's space.

  Vec2 LocalPosition() const { return _position; }
  Degrees LocalRotation() const { return _rotation; }
  Vec2 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec2 position);
  void SetLocalRotation(Degrees rotation);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2{scale}); }

  // The transform, in the world; beneath a canvas that means canvas units.

  const Affine& WorldMatrix() const {
    if (_stale) Recompute();
    return _world;
  }
  Vec2 Position() const { return WorldMatrix().origin; }
  /// The angle of `Right`.
  Degrees Rotation() const { return AngleOf(WorldMatrix().x); }
  /// Where the object's own x and y axes point, as unit vectors.
  Vec2 Right() const { return Normalized(WorldMatrix().x); }
  Vec2 Up() const { return Normalized(WorldMatrix().y); }
  void SetPosition(Vec2 position);
  void SetRotation(Degrees rotation);
  void Translate(Vec2 worldStep) { SetPosition(Position() + worldStep); }
  Vec2 ToWorld(Vec2 localPoint) const { return WorldMatrix().Point(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return WorldMatrix().Inverse().Point(worldPoint); }

  // The rectangle.

  const Frame& GetFrame() const { return _frame; }
  void SetFrame(const Frame& frame);
  /// Makes the rectangle this large, whatever its anchors.
  void SetSize(Vec2 size);
  Vec2 Size() const { return LocalRect().size; }
  /// Around the pivot, in the object's own space.
  Rect LocalRect() const {
    if (_stale) Recompute();
    return {-_frame.pivot * _size, _size};
  }
  Rect WorldRect() const { return WorldMatrix().Bounds(LocalRect()); }

 private:
  friend class Scene;

  explicit Object(std::string name) : _name(std::move(name)) {}

  template <class T>
  void Collect(std::vector<T*>& matches) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    for (const Object* child : _children) {
      if (!child->IsDestroyed()) child->Collect(matches);
    }
  }

  static void Awaken(Component& component);
  std::vector<Object*>& Siblings() const;
  void DoomTree();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& touched);
  void MarkStale();
  void Recompute() const;
  Vec2 AnchorPoint() const;

  mutable Affine _world;
  mutable Vec2 _size{0};
  mutable bool _stale = true;  // if so, all beneath are stale too
  bool _activeSelf = true;
  bool _active = true;
  Layer _layer;
  Vec2 _position{0};
  Degrees _rotation = 0;
  Vec2 _heading{1, 0};  // the cosine and sine of _rotation
  Vec2 _scale{1};
  Frame _frame;
  Object* _parent = nullptr;
  std::vector<Object*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  /// A mark for each kind that `Get` is asked for.
  template <class T>
  static constexpr char KindOf = 0;
  /// What `Get` found last, and for which kind.
  struct Found {
    const char* kind = nullptr;
    void* match = nullptr;
  };
  mutable Found _found;
  Scope _whileActive;
  size_t _sceneSlot = 0;
  std::string _name;
};

}  // namespace cinder
