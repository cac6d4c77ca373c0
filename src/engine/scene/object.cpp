/*
 * Keeps the tree, its activity and its transforms in step. A change of activity first spreads
 * through the subtree and only then runs hooks, by way of `Component::Refresh`. Transforms are
 * lazy: setters mark the subtree stale, and `Recompute` works out the world matrix and size when
 * they are next asked for. Destroying marks objects and lists them with the scene, which owns
 * them.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene.h"

namespace cinder {
namespace {

struct Match {
  Object* object = nullptr;
  int depth = std::numeric_limits<int>::max();
};

// Looks at all children before going deeper. A branch is entered only if it could beat the best
// depth so far, so after a match at depth 2 later branches are searched down to depth 1, and among
// equals the first found wins.
void FindShallowest(const Object& parent, std::string_view name, int depth, Match& best) {
  for (Object* child : parent.Children()) {
    if (child->Name() == name && !child->IsDestroyed()) {
      best = {child, depth};
      return;
    }
  }
  for (const Object* child : parent.Children()) {
    if (depth + 1 < best.depth) FindShallowest(*child, name, depth + 1, best);
  }
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
  Object& object = Scene::Get().Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
  object._parent = parent;
  // Takes on the parent's state directly: with no components yet, there are no hooks to run.
  object._active = parent == nullptr || parent->_active;
  object.Siblings().push_back(&object);
  return object;
}

void Object::Destroy() {
  if (IsDestroyed()) return;
  // Marked first, because `SpreadActivity` counts a destroyed object as inactive; that is what
  // runs the disable hooks.
  DoomTree();
  RefreshActivity();
}

void Object::DestroyChildren() {
  // Walks a copy, since the disable hooks may change the list of children.
  for (Object* child : std::vector(_children)) child->Destroy();
}

void Object::DoomTree() {
  // A part of the tree destroyed earlier is not listed a second time.
  if (!IsDestroyed()) {
    Doom();
    for (const auto& component : _components) component->Doom();
    Scene::Get()._doomed.push_back(this);
  }
  for (Object* child : _children) child->DoomTree();
}

void Object::SetLayer(Layer layer) {
  if (layer == _layer) return;
  _layer = layer;
  for (const auto& component : _components) component->OnLayerChanged();
}

void Object::SetActive(bool active) {
  if (active == _activeSelf) return;
  _activeSelf = active;
  RefreshActivity();
}

void Object::RefreshActivity() {
  // The whole tree changes before any hook runs, since a hook may change the tree again.
  // Such nested calls use the same list, above our part of it.
  std::vector<Component*>& touched = Scene::Get()._touched;
  const size_t first = touched.size();
  SpreadActivity(touched);
  // Goes by index, as a nested call may grow the list and move its storage. If three entries are
  // pending, a nested call begins at 3 and cuts the list back to 3 when done.
  for (size_t i = first, end = touched.size(); i < end; ++i) touched[i]->Refresh();
  touched.resize(first);
}

void Object::SpreadActivity(std::vector<Component*>& touched) {
  const bool active = _activeSelf && !IsDestroyed() && (_parent == nullptr || _parent->_active);
  // Nothing beneath can change if this object does not, so the walk stops here.
  if (active == _active) return;
  _active = active;
  if (!active) _whileActive.End();
  for (const auto& component : _components) touched.push_back(component.get());
  for (Object* child : _children) child->SpreadActivity(touched);
}

std::vector<Object*>& Object::Siblings() const { return _parent != nullptr ? _parent->_children : Scene::Get()._roots; }

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == _parent || IsDestroyed()) return;
  if (parent != nullptr && parent->IsWithin(*this)) Fatal("An object cannot be moved beneath itself.");

  // Taken while the old parent still applies; afterwards it could not be recovered.
  const Affine world = WorldMatrix();
  std::erase(Siblings(), this);
  _parent = parent;
  Siblings().push_back(this);
  MarkStale();
  if (keep == Keep::World) {
    const Affine local = parent != nullptr ? parent->WorldMatrix().Inverse() * world : world;
    // A mirrored matrix is expressed as a negative x scale. With axes (-2, 0) and (0, 1) the
    // determinant is -2, so the scale becomes (-2, 1) and the rotation is the angle of (2, 0),
    // which is 0.
    const float mirror = local.Determinant() < 0 ? -1 : 1;
    SetLocalScale({Length(local.x) * mirror, Length(local.y)});
    SetLocalRotation(AngleOf(local.x * mirror));
    // Uses the world origin, not `local.origin`, because the local position must also have the
    // anchor taken off.
    SetPosition(world.origin);
  }
  RefreshActivity();
}

int Object::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // The limit is the size after removal: of four siblings, three are left, so any index from 3 up
  // puts the object last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

// Each name is settled before the next is looked for: if the shallowest "Turret" has no "Barrel",
// the result is null, even if another "Turret" has one.
Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  Match best;
  FindShallowest(*this, path.substr(0, slash), 0, best);
  return best.object == nullptr || slash == std::string_view::npos ? best.object
                                                                   : best.object->Find(path.substr(slash + 1));
}

Component& Object::Attach(std::unique_ptr<Component> component, Component::Hooks hooks) {
  component->_object = this;
  component->_hooks = hooks;
  if (IsDestroyed()) component->Doom();
  return *_components.emplace_back(std::move(component));
}

void Object::Awaken(Component& component) {
  component.OnCreate();
  // Set only after `OnCreate`, so that enabling or disabling the component in there cannot run
  // `OnEnable` early.
  component._created = true;
  component.Refresh();
}

// Three passes, so that each `OnEnable` finds the whole template created. Components that a hook
// adds by `Add` are not in this list; they are awakened there.
void Object::AwakenTree() {
  const std::vector<Component*> components = GetAllInChildren<Component>();
  for (Component* component : components) component->OnCreate();
  for (Component* component : components) component->_created = true;
  for (Component* component : components) component->Refresh();
}

void Object::SetLocalPosition(Vec2 position) {
  if (position == _position) return;
  _position = position;
  MarkStale();
}

void Object::SetLocalRotation(Degrees rotation) {
  if (rotation == _rotation) return;
  _rotation = rotation;
  // Kept beside the angle so that `Recompute` needs no trigonometry.
  _heading = DirectionOf(rotation);
  MarkStale();
}

void Object::SetLocalScale(Vec2 scale) {
  if (scale == _scale) return;
  _scale = scale;
  MarkStale();
}

void Object::SetPosition(Vec2 position) {
  SetLocalPosition(_parent != nullptr ? _parent->ToLocal(position) - AnchorPoint() : position);
}

void Object::SetRotation(Degrees rotation) {
  // Under a parent that is only shifted, the given angle is stored as it is, without a round trip
  // through a matrix.
  const bool parentIsPlain = _parent == nullptr || _parent->WorldMatrix() == Affine{.origin = _parent->Position()};
  const Degrees local =
      parentIsPlain ? rotation : AngleOf(_parent->WorldMatrix().Inverse().Vector(DirectionOf(rotation)));
  // A negative x scale turns the x axis against the heading. For 30 degrees the heading is set to
  // 210, and the axis then points to 30.
  SetLocalRotation(_scale.x < 0 ? local + 180 : local);
}

void Object::SetFrame(const Frame& frame) {
  if (frame == _frame) return;
  _frame = frame;
  MarkStale();
}

void Object::SetSize(Vec2 size) {
  Frame frame = _frame;
  // Takes off what the anchors will add: for a width of 150 in a parent 200 wide, anchored from 0
  // to 1, the stored size is -50.
  frame.size = _parent != nullptr ? size - _parent->Size() * (frame.anchorMax - frame.anchorMin) : size;
  SetFrame(frame);
}

void Object::MarkStale() {
  // A stale object has only stale descendants, so the walk can stop. `Recompute` keeps this true
  // by refreshing the parent as well.
  if (_stale) return;
  _stale = true;
  for (Object* child : _children) child->MarkStale();
}

Vec2 Object::AnchorPoint() const {
  const Rect outer = _parent->LocalRect();
  // The pivot picks the point between the anchors: with anchors 0 and 1 and pivot 0.5, a parent
  // 100 wide gives 50 from its left edge.
  return outer.min + outer.size * glm::mix(_frame.anchorMin, _frame.anchorMax, _frame.pivot);
}

void Object::Recompute() const {
  _world = {_heading * _scale.x, Vec2{-_heading.y, _heading.x} * _scale.y, _position};
  _size = _frame.size;
  if (_parent != nullptr) {
    // This must come before `_parent->_world` and `_parent->_size` are read: `AnchorPoint` asks
    // for the parent's `LocalRect`, which recomputes the parent, and so its ancestors, if stale.
    _world.origin += AnchorPoint();
    _world = _parent->_world * _world;
    _size += _parent->_size * (_frame.anchorMax - _frame.anchorMin);
  }
  _stale = false;
}

}  // namespace cinder
