/*
 * Resolves "extends" and "params" into one complete definition. `Inherited` walks from the most
 * derived definition to its furthest base, declaring parameters on the way in, then substitutes
 * and merges on the way back, so that each definition is laid over its finished base. One
 * `Parameters` serves the whole chain, and is checked for unused names only when the chain is
 * done.
 */
#include "engine/content/inheritance.h"

#include <algorithm>
#include <optional>

#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "engine/content/json.h"

namespace cinder {
namespace {

/// The parameters of one chain of definitions. The most derived value of each wins.
class Parameters {
 public:
  // Must be called from the most derived definition towards the base, as the first value stays. If
  // a derived one gives speed 5 and its base declares speed 2, it remains 5 and counts as used,
  // because the base knows the name.
  void Declare(const Value& parameters, bool mustBeUsed) {
    for (const Value::Member& member : parameters.AsMap()) {
      if (Parameter* given = Find(member.key)) {
        given->used = true;
      } else {
        _parameters.push_back({.name = member.key, .value = member.value, .used = !mustBeUsed});
      }
    }
  }

  void CheckAllUsed() const {
    for (const Parameter& parameter : _parameters) {
      if (!parameter.used)
        throw ContentError(parameter.value.GetPlace(), fmt::format("unknown parameter \"{}\"", parameter.name));
    }
  }

  /// Names that are not ours are left for the templates nested inside.
  Value Substituted(const Value& value) { return _parameters.empty() ? value : Changed(value).value_or(value); }

 private:
  struct Parameter {
    std::string name;
    Value value;
    bool used = false;
    bool expanding = false;
  };

  Parameter* Find(std::string_view name) {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    return found != _parameters.end() ? &*found : nullptr;
  }

  // `expanding` stops a parameter that leads back to itself: with a = "$b" and b = "$a", the inner
  // "$a" is left as text. The pointer stays valid because nothing is declared during substitution.
  std::optional<Value> ValueOf(std::string_view name) {
    Parameter* parameter = Find(name);
    if (parameter == nullptr || parameter->expanding) return std::nullopt;
    parameter->used = parameter->expanding = true;
    Value value = Substituted(parameter->value);
    parameter->expanding = false;
    return value;
  }

  /// Nothing if no parameter occurs in the value, so that what is unchanged stays shared.
  std::optional<Value> Changed(const Value& value) {
    if (value.IsString()) return ChangedText(value);
    std::optional<Value> result;
    for (const Value::Member& member : value.AsMap()) {
      const auto key = member.key.starts_with("${") ? ChangedText(Value(member.key)) : std::nullopt;
      const auto changed = Changed(member.value);
      if (!key && !changed) continue;
      // Copied at the first change only. The loop keeps walking `value`, so erasing and setting in
      // the copy cannot disturb it.
      if (!result) result = value;
      if (key) result->Erase(member.key);
      result->Set(key ? key->AsString() : member.key, changed.value_or(member.value));
    }
    std::optional<Value::Items> items;
    for (size_t i = 0; i < value.AsArray().size(); ++i) {
      if (auto changed = Changed(value.AsArray()[i])) (items ? *items : items.emplace(value.AsArray()))[i] = *changed;
    }
    // A newly built list has no place of its own, and faults found in it later need one to report.
    if (items) result.emplace(Value::Array(std::move(*items))).SetPlace(value.GetPlace());
    return result;
  }

  // "$size" alone takes the parameter's value with its type, so it may become a list or an object.
  // Anything with "${" stays a text: "${size}" gives text even for a number.
  std::optional<Value> ChangedText(const Value& value) {
    std::string_view rest = value.AsString();
    if (rest.find("${") == std::string_view::npos)
      return rest.starts_with('$') ? ValueOf(rest.substr(1)) : std::nullopt;
    std::string text;
    // With x = "1" and y unknown, "a${x}b${y}" adds "a" and "1", then "b${y}" untouched. A "${"
    // that is never closed ends the loop and is appended as it stands.
    for (size_t open = 0, close = 0; (close = rest.find('}', open = rest.find("${"))) != std::string_view::npos;) {
      const auto part = ValueOf(rest.substr(open + 2, close - open - 2));
      text += rest.substr(0, part ? open : close + 1);
      if (part) text += part->IsString() ? part->AsString() : ToJson(*part);
      rest.remove_prefix(close + 1);
    }
    Value result(text.append(rest));
    result.SetPlace(value.GetPlace());
    return result;
  }

  std::vector<Parameter> _parameters;
};

/// A list of children may hold lists, which parameters put there.
void Flatten(const Value& children, Value& flat) {
  // [a, [b, null, [c]]] becomes a, b, c. Dropping null lets a parameter leave a child out.
  for (const Value& child : children.AsArray()) {
    if (child.IsArray()) {
      Flatten(child, flat);
    } else if (!child.IsNull()) {
      flat.Push(child);
    }
  }
}

Value MergedChildren(const Value& base, const Value& changes) {
  Value::Items children = base.AsArray();
  for (const Value& change : changes.AsArray()) {
    // Only inherited children are searched, so two new ones of the same name both stay. The end is
    // worked out anew each round because `push_back` may move the items.
    const auto inherited = children.begin() + static_cast<std::ptrdiff_t>(base.AsArray().size());
    const auto namesake = std::find_if(children.begin(), inherited, [&change](const Value& child) {
      return change["name"].IsString() && child["name"] == change["name"];
    });
    if (namesake != inherited) {
      *namesake = Merged(*namesake, change);
    } else {
      children.push_back(change);
    }
  }
  return Value::Array(std::move(children));
}

Value MergedMembers(Value base, const Value& change) {
  for (const Value::Member& member : change.AsMap()) {
    const Value& old = base[member.key];
    // Children are joined by name; other lists are replaced whole.
    const bool areChildren = member.key == "children" && old.IsArray() && member.value.IsArray();
    base.Set(member.key, areChildren ? MergedChildren(old, member.value) : Merged(old, member.value));
  }
  return base;
}

Value Inherited(const Value& definition, Parameters& parameters, int depth) {
  constexpr int LongestChain = 20;
  const Value* extends = definition.Find("extends");
  // Also ends a circle of definitions, which would otherwise recurse forever. A chain may have 20
  // definitions; the next one throws.
  if (depth == LongestChain) throw ContentError(definition.GetPlace(), "this extends itself");
  // Declared before "extends" is substituted, so a parameter can choose the base.
  parameters.Declare(definition["params"], /*mustBeUsed=*/extends != nullptr);

  Value base;
  if (extends != nullptr)
    base = Inherited(Content::Get().Definition(parameters.Substituted(*extends)), parameters, depth + 1);

  Value own = definition;
  // Erased before substitution, or a "$name" inside "params" would count as a use. It also keeps a
  // base's "abstract" from reaching what derives from it.
  for (const char* key : {"extends", "params", "abstract"}) own.Erase(key);
  own = parameters.Substituted(own);
  // Lists within the list appear only after substitution, and must be gone before the merge, which
  // compares the names of direct children.
  if (own["children"].IsArray()) {
    Value flat = Value::Array();
    Flatten(own["children"], flat);
    own.Set("children", flat);
  }
  if (extends == nullptr) return own;
  // The result is reported at the place of the derived definition, not of its base.
  base.SetPlace(own.GetPlace());
  return MergedMembers(std::move(base), own);
}

}  // namespace

Value Inherit(const Value& definition) {
  Parameters parameters;
  Value result = Inherited(definition, parameters, 0);
  parameters.CheckAllUsed();
  return result;
}

Value Merged(const Value& base, const Value& change) {
  // {"b": 3} over {"a": 1, "b": 2} gives {"a": 1, "b": 3}. With a "type" or "extends" of its own
  // the change replaces the base entirely, so no fields of another type linger.
  const bool startsAfresh = change.Find("extends") != nullptr || change.Find("type") != nullptr;
  return base.IsMap() && change.IsMap() && !startsAfresh ? MergedMembers(base, change) : change;
}

}  // namespace cinder
