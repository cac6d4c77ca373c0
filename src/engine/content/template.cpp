/*
 * Turns a template's written definition into a tree of nodes, once, and makes copies of objects
 * from that tree. `Compiler` opens and closes objects on a stack, settling overrides, inheritance
 * and components on the way. A copy is then made in two passes: `Furnish` creates every object and
 * component, and `Bind` reads the fields, which may refer to any object of the copy.
 * `StagedCompile` and `StagedBuild` do the same work in shares and leave their tree in the same
 * `_root`. Hooks wait for `AwakenTree`, once the copy stands where it belongs.
 */
#include "engine/content/template.h"

#include <span>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/inheritance.h"
#include "engine/content/placement.h"
#include "engine/scene/scene.h"

namespace cinder {

/// One object of a template, with inheritance, parameters and overrides worked out.
struct Template::Node {
  struct Part {
    const TypeRegistry::Type* type = nullptr;
    Value fields;
    bool enabled = true;
  };

  std::string name;
  Placement placement;
  std::vector<Part> parts;
  std::vector<Node> children;
};

namespace {

using Node = Template::Node;

/// A change that an ancestor asks of the first descendant with some name.
struct Override {
  // Either a name or names joined by slashes, such as "Door/Handle" for a Handle somewhere beneath
  // a Door.
  std::string path;
  Value change;
  bool used = false;
};

/// Works out a tree one object at a time, so that a caller with frames to spare can spread the work over them.
class Compiler {
 public:
  // The root is opened here, so this can already throw, and each `Advance` deals with what lies
  // beneath it.
  Compiler(const Value& written, std::string_view fallbackName) { Open(written, fallbackName); }

  /// Works out one more object; true once the whole tree is done.
  bool Advance() {
    // Goes depth first, parents before children. One call may close several finished objects but
    // opens at most one, and the call that returns true opens none.
    while (!_open.empty()) {
      OpenNode& last = _open.back();
      if (last.nextChild < last.children.AsArray().size()) {
        const Value& child = last.children.AsArray()[last.nextChild++];
        // `Open` may grow `_open` and so move what `last` refers to. That is why `nextChild` has
        // been stepped already and `last` is not used afterwards.
        Open(child, child["extends"].AsString());
        return false;
      }
      Close();
    }
    return true;
  }

  /// The whole tree, once `Advance` has said so.
  Node Result() && { return std::move(_done); }

  static Node Compile(const Value& written, std::string_view fallbackName) {
    Compiler compiler(written, fallbackName);
    while (!compiler.Advance()) {
    }
    return std::move(compiler).Result();
  }

 private:
  // The root counts as the first level, so an object on level 41 throws. This is what ends a
  // template that extends or holds itself.
  static constexpr int DeepestNesting = 40;

  /// An object whose own definition is worked out, and whose children are still to come.
  struct OpenNode {
    Node node;
    Value children;
    size_t nextChild = 0;
    // The length of `_overrides` before this object added its own; whatever stands from there on
    // belongs to it.
    size_t outerOverrides = 0;
  };

  void Open(const Value& written, std::string_view fallbackName) {
    if (!written.IsMap()) throw ContentError(written.GetPlace(), "expected an object");
    if (++_depth > DeepestNesting) throw ContentError(written.GetPlace(), "this template contains itself");
    // Overrides go on before inheritance is worked out, so they can also change what the object
    // extends and its parameters.
    Value definition = Inherit(Overridden(written));
    const Value children = definition["children"];
    const Value overrides = definition["overrides"];
    Node node{.name = definition["name"].IsString() ? definition["name"].AsString() : LastPart(fallbackName)};
    // What is left once these and the components are out is read as the placement.
    for (const char* key : {"children", "overrides", "name"}) definition.Erase(key);
    TakeParts(definition, node);
    Read(Reader{}, definition, node.placement);

    // Pushed only after the object itself was worked out, so its overrides reach its descendants
    // and not itself.
    const size_t outerOverrides = _overrides.size();
    for (const Value::Member& member : overrides.AsMap()) _overrides.push_back({member.key, member.value});
    if (!children.IsNull() && !children.IsArray()) throw ContentError(children.GetPlace(), "expected a list");
    _open.push_back({std::move(node), children, 0, outerOverrides});
  }

  // Runs when all descendants are closed, so an override of this object that is still unused names
  // nothing beneath it, and that is an error. The finished node then moves into its parent, or
  // becomes the result if it is the root.
  void Close() {
    OpenNode& last = _open.back();
    for (; _overrides.size() > last.outerOverrides; _overrides.pop_back()) {
      const Override& override = _overrides.back();
      if (!override.used)
        throw ContentError(override.change.GetPlace(), fmt::format("no object \"{}\" to override", override.path));
    }
    --_depth;
    Node node = std::move(last.node);
    _open.pop_back();
    if (_open.empty()) {
      _done = std::move(node);
    } else {
      _open.back().node.children.push_back(std::move(node));
    }
  }

  static std::string LastPart(std::string_view id) { return std::string(id.substr(id.rfind('/') + 1)); }

  // Lays on the changes that ancestors ask for, from the innermost to the outermost. The name
  // compared is the one written on the object, before inheritance. For "Door/Handle", the object
  // named Door takes the entry and gets an override of its own, "Handle" with the same change,
  // which `Open` then puts on the stack for its descendants.
  Value Overridden(Value written) {
    const std::string name = written["name"].AsString();
    // The outermost ancestor has the last word.
    for (auto entry = _overrides.rbegin(); entry != _overrides.rend(); ++entry) {
      const size_t slash = entry->path.find('/');
      if (entry->used || entry->path.substr(0, slash) != name) continue;
      entry->used = true;
      const bool isDeeper = slash != std::string::npos;
      written = Merged(
          written, isDeeper ? Value::Map({{"overrides", Value::Map({{entry->path.substr(slash + 1), entry->change}})}})
                            : entry->change);
      // A change cannot rename the object that it was matched to by name.
      written.Set("name", name);
    }
    return written;
  }

  /// Moves the capitalised keys, which are components, out of the definition.
  static void TakeParts(Value& definition, Node& node) {
    // A copy to loop over, since the loop erases from `definition`.
    const Value whole = definition;
    for (const Value::Member& member : whole.AsMap()) {
      if (member.key.empty() || member.key[0] < 'A' || member.key[0] > 'Z') continue;
      definition.Erase(member.key);
      // A component set to null is left out, so a change can drop one that was there.
      if (member.value.IsNull()) continue;
      // Whatever follows a '#' only keeps keys apart: "BoxCollider" and "BoxCollider#2" are two
      // components of one class.
      const auto* type = Content::Get().Types().Find(member.key.substr(0, member.key.find('#')));
      if (type == nullptr || type->makeComponent == nullptr) {
        throw ContentError(member.value.GetPlace(), fmt::format("unknown component {}", member.key));
      }
      Node::Part& part = node.parts.emplace_back(Node::Part{type, member.value});
      if (const Value* enabled = member.value.Find("enabled")) Read(Reader{}, *enabled, part.enabled);
      part.fields.Erase("enabled");
    }
  }

  std::vector<Override> _overrides;
  int _depth = 0;
  std::vector<OpenNode> _open;
  Node _done;
};

// `fields` points into the compiled tree, which the template sets once and then keeps.
struct Unbound {
  Component* component;
  const Value* fields;
};

// Components and children are made in the order of the node's lists; `Validate` pairs them up
// again by index.
void Furnish(Object& object, const Node& node, std::vector<Unbound>& unbound) {
  node.placement.ApplyTo(object);
  for (const Node::Part& part : node.parts) {
    Component& component = object.Attach(part.type->makeComponent(), part.type->hooks);
    component.SetEnabled(part.enabled);
    unbound.push_back({&component, &part.fields});
  }
  for (const Node& child : node.children) Furnish(Object::Create(child.name, &object), child, unbound);
}

void Validate(const Object& object, const Node& node) {
  for (size_t i = 0; i < node.parts.size(); ++i) {
    try {
      object.Components()[i]->Validate();
    } catch (const ContentError& error) {
      // Thrown again with the place of the component's definition, so that the message points at
      // the content.
      throw ContentError(node.parts[i].fields.GetPlace(), error.what());
    }
  }
  for (size_t i = 0; i < node.children.size(); ++i) Validate(*object.Children()[i], node.children[i]);
}

/// Reads each component's fields, now that every object that they may refer to exists.
void Bind(Object& root, std::span<const Unbound> unbound) {
  try {
    for (const Unbound& entry : unbound) {
      Read(Reader{.object = &entry.component->GetObject(), .root = &root}, *entry.fields, *entry.component);
    }
  } catch (const ContentError&) {
    // A failure throws away the whole copy, including what was bound before it.
    root.Destroy();
    throw;
  }
}

}  // namespace

Template::Template(std::string id, Value definition) : _id(std::move(id)), _definition(std::move(definition)) {}

// Defined here, where `Node` is a complete type, as the `unique_ptr` needs.
Template::~Template() = default;

const Node& Template::Compiled() const {
  // If this throws, `_root` stays empty and the next call tries again.
  if (!_root) _root = std::make_unique<Node>(Compiler::Compile(_definition, _id));
  return *_root;
}

Object& Template::Build(Object* parent) const {
  const Node& compiled = Compiled();
  Object& root = Object::Create(compiled.name, parent);
  std::vector<Unbound> unbound;
  Furnish(root, compiled, unbound);
  Bind(root, unbound);
  return root;
}

void Template::Check() const {
  // Comes first because building the prototype is what fills `_root`.
  const Object& copy = Prototype();
  Validate(copy, *_root);
}

const Object& Template::Prototype() const {
  if (!_prototype.IsAlive()) _prototype = Build(&Scene::Get().Backstage());
  return *_prototype;
}

struct StagedCompile::Work {
  // A few hundredths of a millisecond of work.
  static constexpr int ObjectsPerStep = 8;

  std::optional<Compiler> compiler;
};

StagedCompile::StagedCompile(const Template& source) : _source(source), _work(std::make_unique<Work>()) {}

StagedCompile::~StagedCompile() = default;

// The first step opens the root as well. A template of 20 objects takes three steps: 9 objects, 8
// more, then the last 3 and the closing call.
bool StagedCompile::Step() {
  if (_source._root) return true;
  Work& work = *_work;
  if (!work.compiler) work.compiler.emplace(_source._definition, _source._id);
  for (int object = 0; object < Work::ObjectsPerStep; ++object) {
    if (!work.compiler->Advance()) continue;
    _source._root = std::make_unique<Node>(std::move(*work.compiler).Result());
    work.compiler.reset();
    return true;
  }
  return false;
}

struct StagedBuild::Work {
  // Each is a few hundredths of a millisecond of work.
  static constexpr size_t ComponentsPerStep = 48;

  explicit Work(const Template& source) : compile(source) {}

  StagedCompile compile;
  Ref<Object> root;
  std::vector<Unbound> unbound;
  size_t bound = 0;
};

StagedBuild::StagedBuild(const Template& source) : _source(source), _work(std::make_unique<Work>(source)) {}

StagedBuild::~StagedBuild() {
  // Once placed, `_work` is gone and the copy is left alone.
  if (_work && _work->root) _work->root->Destroy();
}

// First compiles over as many steps as that takes, then creates all objects in one step, then
// binds in shares: 100 components go as 48, 48 and 4. Calling it again when all is bound does
// nothing and returns true, which `Place` relies on.
bool StagedBuild::Step() {
  if (!_work) Fatal(fmt::format("The staged copy of {} has already been placed.", _source.Id()));
  Work& work = *_work;
  if (!_source._root) {
    // Another copy may need the whole tree at once meanwhile, and work it out itself; the two are the same.
    work.compile.Step();
    return false;
  }
  if (!work.root) {
    // Beneath the backstage, which never runs and which no search looks at.
    work.root = Object::Create(_source._root->name, &Scene::Get().Backstage());
    Furnish(*work.root, *_source._root, work.unbound);
    return work.unbound.empty();
  }
  const size_t count = std::min(Work::ComponentsPerStep, work.unbound.size() - work.bound);
  const std::span<const Unbound> share = std::span(work.unbound).subspan(work.bound, count);
  work.bound += count;
  Bind(*work.root, share);
  return work.bound == work.unbound.size();
}

Object& StagedBuild::Place(Object* parent, std::optional<Vec2> position) {
  while (!Step()) {
  }
  Object& object = *_work->root;
  // Letting go of the work keeps the destructor from destroying the copy, and makes a second
  // `Place` fatal.
  _work.reset();
  object.SetParent(parent, Keep::Local);
  // After the new parent, since it is a world position, and before the hooks, so that they see the
  // final place.
  if (position) object.SetPosition(*position);
  object.AwakenTree();
  return object;
}

Object& Instantiate(const Template& source, Object* parent, std::optional<Vec2> position) {
  Object& object = source.Build(parent);
  if (position) object.SetPosition(*position);
  object.AwakenTree();
  return object;
}

}  // namespace cinder
