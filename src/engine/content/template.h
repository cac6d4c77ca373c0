#pragma once

#include <memory>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/value.h"
#include "engine/scene/object.h"

namespace cinder {

/// A tree of objects and components to make copies of. It lasts as long as the game; a field holds a `const Template*`.
class Template {
 public:
  Template(std::string id, Value definition);
  ~Template();

  /// Its id in content; for one written in place, the id of what it extends.
  const std::string& Id() const { return _id; }

  /// Makes the objects and binds every field, but runs no hook. Throws `ContentError`.
  Object& Build(Object* parent) const;
  /// Builds a copy and asks each component to `Validate`. Throws `ContentError`.
  void Check() const;

  /// The root's `T` on a hidden copy that never runs: for reading what the designer set without making anything.
  template <class T>
  const T* Peek() const {
    return Prototype().Get<T>();
  }

  struct Node;

 private:
  friend class StagedBuild;
  friend class StagedCompile;

  const Node& Compiled() const;
  const Object& Prototype() const;

  std::string _id;
  Value _definition;
  mutable std::unique_ptr<Node> _root;  // worked out on first use
  mutable Ref<Object> _prototype;
};

/// Works out a template's tree a little at a time, for a caller with frames to spare, so that the first copy made of it
/// later costs no more than any other: working it out can take longer than the copy itself. The work done at each step
/// is counted in objects, not in time, so a game repeats.
class StagedCompile {
 public:
  explicit StagedCompile(const Template& source);
  ~StagedCompile();
  StagedCompile(const StagedCompile&) = delete;
  StagedCompile& operator=(const StagedCompile&) = delete;

  /// Does a share of the work; true once the tree is worked out, by these steps or by a copy that needed all of it at
  /// once meanwhile. Throws `ContentError`.
  bool Step();

 private:
  struct Work;

  const Template& _source;
  std::unique_ptr<Work> _work;
};

/// A copy of a template made a little at a time, out of sight, for a caller with frames to spare: a level is built
/// while the cover slides over the screen. Nothing of it runs, and nothing finds it, until it is placed. The work done
/// at each step is counted in objects and components, not in time, so a game repeats.
class StagedBuild {
 public:
  explicit StagedBuild(const Template& source);
  /// Throws away a copy that was never placed. An owner in the scene ends it in its destroy hook at the latest.
  ~StagedBuild();
  StagedBuild(const StagedBuild&) = delete;
  StagedBuild& operator=(const StagedBuild&) = delete;

  const Template& Source() const { return _source; }
  /// Does a share of the work; true once only placing is left. Throws `ContentError`.
  bool Step();
  /// Finishes whatever is left, then places the copy as `Instantiate` would have made it: beneath `parent`, at the
  /// template's own local position or at a world position, with its creation and enable hooks run. Once only.
  Object& Place(Object* parent = nullptr, std::optional<Vec2> position = {});

 private:
  struct Work;

  const Template& _source;
  std::unique_ptr<Work> _work;
};

/// A running copy, at the template's own local position or at a world position. Its creation and enable hooks have run.
Object& Instantiate(const Template& source, Object* parent = nullptr, std::optional<Vec2> position = {});

/// The same, answering with the `T` on the copy's root, which must be there.
template <class T>
T& Instantiate(const Template& source, Object* parent = nullptr, std::optional<Vec2> position = {}) {
  T* component = Instantiate(source, parent, position).template Get<T>();
  if (component == nullptr) Fatal(fmt::format("Template {} lacks the component that its user needs.", source.Id()));
  return *component;
}

}  // namespace cinder
