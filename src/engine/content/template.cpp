#include "engine/content/template.h"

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
  std::string path;
  Value change;
  bool used = false;
};

class Compiler {
 public:
  Node Compile(const Value& written, std::string_view fallbackName) {
    if (!written.IsMap()) throw ContentError(written.GetPlace(), "expected an object");
    if (++_depth > DeepestNesting) throw ContentError(written.GetPlace(), "this template contains itself");
    Value definition = Inherit(Overridden(written));
    const Value children = definition["children"];
    const Value overrides = definition["overrides"];
    Node node{.name = definition["name"].IsString() ? definition["name"].AsString() : LastPart(fallbackName)};
    for (const char* key : {"children", "overrides", "name"}) definition.Erase(key);
    TakeParts(definition, node);
    Read(Reader{}, definition, node.placement);

    const size_t outerOverrides = _overrides.size();
    for (const Value::Member& member : overrides.AsMap()) _overrides.push_back({member.key, member.value});
    if (!children.IsNull() && !children.IsArray()) throw ContentError(children.GetPlace(), "expected a list");
    for (const Value& child : children.AsArray()) node.children.push_back(Compile(child, child["extends"].AsString()));
    for (; _overrides.size() > outerOverrides; _overrides.pop_back()) {
      const Override& last = _overrides.back();
      if (!last.used)
        throw ContentError(last.change.GetPlace(), fmt::format("no object \"{}\" to override", last.path));
    }
    --_depth;
    return node;
  }

 private:
  static constexpr int DeepestNesting = 40;

  static std::string LastPart(std::string_view id) { return std::string(id.substr(id.rfind('/') + 1)); }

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
      written.Set("name", name);
    }
    return written;
  }

  /// Moves the capitalised keys, which are components, out of the definition.
  static void TakeParts(Value& definition, Node& node) {
    const Value whole = definition;
    for (const Value::Member& member : whole.AsMap()) {
      if (member.key.empty() || member.key[0] < 'A' || member.key[0] > 'Z') continue;
      definition.Erase(member.key);
      if (member.value.IsNull()) continue;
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
};

struct Unbound {
  Component* component;
  const Value* fields;
};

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
      throw ContentError(node.parts[i].fields.GetPlace(), error.what());
    }
  }
  for (size_t i = 0; i < node.children.size(); ++i) Validate(*object.Children()[i], node.children[i]);
}

}  // namespace

Template::Template(std::string id, Value definition) : _id(std::move(id)), _definition(std::move(definition)) {}

Template::~Template() = default;

Object& Template::Build(Object* parent) const {
  if (!_root) _root = std::make_unique<Node>(Compiler().Compile(_definition, _id));
  Object& root = Object::Create(_root->name, parent);
  std::vector<Unbound> unbound;
  Furnish(root, *_root, unbound);
  try {
    for (const Unbound& entry : unbound) {
      Read(Reader{.object = &entry.component->GetObject(), .root = &root}, *entry.fields, *entry.component);
    }
  } catch (const ContentError&) {
    root.Destroy();
    throw;
  }
  return root;
}

void Template::Check() const {
  const Object& copy = Prototype();
  Validate(copy, *_root);
}

const Object& Template::Prototype() const {
  if (!_prototype.IsAlive()) _prototype = Build(&Scene::Get().Backstage());
  return *_prototype;
}

Object& Instantiate(const Template& source, Object* parent, std::optional<Vec2> position) {
  Object& object = source.Build(parent);
  if (position) object.SetPosition(*position);
  object.AwakenTree();
  return object;
}

}  // namespace cinder
