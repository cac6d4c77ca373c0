#pragma once

// The one header that a component or an asset with fields needs.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/easing.h"
#include "engine/base/named_enum.h"
#include "engine/base/random.h"
#include "engine/base/value.h"
#include "engine/content/asset.h"
#include "engine/content/content_error.h"
#include "engine/content/template.h"
#include "engine/scene/object.h"

namespace cinder {

/// What a value is read in the light of.
struct Reader {
  const Object* object = nullptr;  // whose component is being read; references are sought from here
  const Object* root = nullptr;    // and no further out than here
  bool isContent = true;           // a saved record may have unknown fields and unnamed enumeration values
  // A field of a saved record that is of the wrong shape keeps its default, and its name is added here, so that one
  // damaged field costs the player that field and not the whole record.
  std::vector<std::string>* fallenBack = nullptr;

  [[noreturn]] static void Fail(const Value& found, std::string_view expected);
  Object& FindObject(const Value& path) const;
};

using ReferenceVisitor = std::function<void(std::string_view field, Component& target)>;

/// Given to `Describe`, where a class names its fields once for reading, writing and inspecting.
///
/// A field may be a bool, number, string, enumeration, `Vec2`, `Vec2i`, `Color`, `Rect`, `FloatRange`, `Curve`,
/// `DateTime`, `Layer`, `LayerMask`, `Value`; a `Ref` to an object, component or interface in the same template; a
/// pointer to a template, asset, sprite or sound; a struct with a `Describe` of its own; or a vector, array, optional
/// or map (from string or enumeration) of any of these. Another type joins by a `Read` overload in its namespace.
class Fields {
 public:
  /// A field that keeps its default unless content sets it.
  template <class T>
  void operator()(std::string_view name, T& member);
  /// A field that content must set.
  template <class T>
  void Required(std::string_view name, T& member) {
    if (_source != nullptr && (*_source)[name].IsNull()) FailOnMissing(name);
    (*this)(name, member);
  }

  template <class T>
  static void ReadAll(const Reader& reader, const Value& source, T& record) {
    Fields fields(reader, source);
    record.Describe(fields);
    fields.CheckAllTaken();
  }
  template <class T>
  static Value WriteAll(const T& record) {
    Value written = Value::Map();
    Fields fields;
    fields._written = &written;
    const_cast<T&>(record).Describe(fields);  // only looked at
    return written;
  }
  /// Visits every component that a field of `record` refers to.
  template <class T>
  static void VisitReferences(T& record, const ReferenceVisitor& visit) {
    Fields fields;
    fields._visit = &visit;
    record.Describe(fields);
  }

 private:
  Fields() = default;
  Fields(const Reader& reader, const Value& source);
  const Value* Take(std::string_view name);
  void CheckAllTaken() const;
  [[noreturn]] void FailOnMissing(std::string_view name) const;

  // One of the three jobs is set.
  const Value* _source = nullptr;
  Value* _written = nullptr;
  const ReferenceVisitor* _visit = nullptr;

  const Reader* _reader = nullptr;
  uint64_t _taken = 0;  // a bit for each member of _source
};

template <class T>
concept Described = requires(T& record, Fields& fields) {
  record.Describe(fields);
};

// Reading. Each of these throws `ContentError` for a value of the wrong shape.

void Read(const Reader& reader, const Value& value, bool& out);
void Read(const Reader& reader, const Value& value, int& out);
void Read(const Reader& reader, const Value& value, int64_t& out);
void Read(const Reader& reader, const Value& value, float& out);
void Read(const Reader& reader, const Value& value, double& out);
void Read(const Reader& reader, const Value& value, std::string& out);
void Read(const Reader& reader, const Value& value, Vec2& out);
void Read(const Reader& reader, const Value& value, Vec2i& out);
void Read(const Reader& reader, const Value& value, Color& out);
void Read(const Reader& reader, const Value& value, Rect& out);
void Read(const Reader& reader, const Value& value, FloatRange& out);
void Read(const Reader& reader, const Value& value, Curve& out);
void Read(const Reader& reader, const Value& value, DateTime& out);
void Read(const Reader& reader, const Value& value, Layer& out);
void Read(const Reader& reader, const Value& value, LayerMask& out);
void Read(const Reader& reader, const Value& value, Value& out);
void Read(const Reader& reader, const Value& value, Ref<Object>& out);
void Read(const Reader& reader, const Value& value, const Template*& out);

int ReadEnum(const Reader& reader, const Value& value, const EnumNames& names);
Asset& ReadAsset(const Value& value, const std::type_info& expected);
const void* ReadFromSource(const Value& value, const std::type_info& type);
[[noreturn]] void FailOnClass(const Value& value, const std::type_info& expected);

template <NamedEnum E>
void Read(const Reader& reader, const Value& value, E& out) {
  out = static_cast<E>(ReadEnum(reader, value, NamesOf(out)));
}

template <Described T>
void Read(const Reader& reader, const Value& value, T& out) {
  Fields::ReadAll(reader, value, out);
}

template <class T>
void Read(const Reader& reader, const Value& value, Ref<T>& out) {
  out = value.IsNull() ? nullptr : reader.FindObject(value).Get<T>();
  if (!out && !value.IsNull()) FailOnClass(value, typeid(T));
}

template <class T>
void Read(const Reader& /*reader*/, const Value& value, T*& out) {
  if (value.IsNull()) {
    out = nullptr;
  } else if constexpr (std::is_base_of_v<Asset, T>) {
    out = dynamic_cast<T*>(&ReadAsset(value, typeid(T)));
    if (out == nullptr) FailOnClass(value, typeid(T));
  } else {
    out = static_cast<T*>(ReadFromSource(value, typeid(T)));
  }
}

template <class T>
void Read(const Reader& reader, const Value& value, std::optional<T>& out) {
  out.reset();
  if (!value.IsNull()) Read(reader, value, out.emplace(T{}));
}

/// Reads one element of a list. In a saved record, an element of the wrong shape keeps what `out` held, and its place
/// joins the fields that fell back, so that one damaged element costs that element and not its whole list.
template <class T, class Place>
void ReadElement(const Reader& reader, const Value& value, T& out, const Place& place) {
  if constexpr (std::is_copy_assignable_v<T>) {
    if (reader.fallenBack != nullptr) {
      T kept = out;
      try {
        Read(reader, value, out);
      } catch (const ContentError&) {
        out = std::move(kept);
        if constexpr (std::is_integral_v<Place>) {
          reader.fallenBack->push_back(fmt::format("[{}]", place));
        } else {
          reader.fallenBack->emplace_back(place);
        }
      }
      return;
    }
  }
  Read(reader, value, out);
}

template <class T>
void Read(const Reader& reader, const Value& value, std::vector<T>& out) {
  if (!value.IsArray()) Reader::Fail(value, "a list");
  out.clear();
  out.reserve(value.AsArray().size());
  for (const Value& item : value.AsArray()) {
    T element = T();
    ReadElement(reader, item, element, out.size());
    out.push_back(std::move(element));
  }
}

template <class T, size_t Size>
void Read(const Reader& reader, const Value& value, std::array<T, Size>& out) {
  if (value.AsArray().size() != Size) Reader::Fail(value, "a list of " + std::to_string(Size));
  for (size_t i = 0; i < Size; ++i) ReadElement(reader, value.AsArray()[i], out[i], i);
}

template <class Key, class T, class Order>
void Read(const Reader& reader, const Value& value, std::map<Key, T, Order>& out) {
  if (!value.IsMap()) Reader::Fail(value, "an object");
  out.clear();
  for (const Value::Member& member : value.AsMap()) {
    Value name(member.key);
    name.SetPlace(member.value.GetPlace());
    Key key{};
    if (reader.fallenBack != nullptr) {
      try {
        Read(reader, name, key);
      } catch (const ContentError&) {
        reader.fallenBack->push_back(member.key);  // an entry under a name that means nothing is left out
        continue;
      }
    } else {
      Read(reader, name, key);
    }
    ReadElement(reader, member.value, out[key], member.key);
  }
}

// Writing, for records: an enumeration as its number, a date as its ticks, a vector as {"x", "y"}.

template <class T>
Value ToValue(const T& data) {
  if constexpr (Described<T>) {
    return Fields::WriteAll(data);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(data);
  } else if constexpr (std::is_floating_point_v<T>) {
    return std::isfinite(data) ? data : T{0};
  } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Value>) {
    return data;
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return data.Ticks();
  } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec2i>) {
    return Value::Map({{"x", ToValue(data.x)}, {"y", ToValue(data.y)}});
  } else if constexpr (requires { data.has_value(); }) {
    return data ? ToValue(*data) : Value();
  } else if constexpr (requires { typename T::mapped_type; }) {
    Value::Members members;  // the keys are unique already, so none is looked up
    members.reserve(data.size());
    for (const auto& entry : data) members.push_back({fmt::format("{}", entry.first), ToValue(entry.second)});
    return Value::Map(std::move(members));
  } else if constexpr (requires { data.begin(); }) {
    Value list = Value::Array();
    for (const auto& element : data) list.Push(ToValue<typename T::value_type>(element));
    return list;
  } else {
    return {};  // references and the like are not saved
  }
}

/// Reads a saved record over `defaults`, which stand where a field is missing or of the wrong shape; the names of the
/// latter go to `fallenBack`. Nothing if the record itself is of the wrong shape.
template <class T>
std::optional<T> FromValue(const Value& value, T defaults = T(), std::vector<std::string>* fallenBack = nullptr) {
  std::vector<std::string> ignored;
  try {
    Read(Reader{.isContent = false, .fallenBack = fallenBack != nullptr ? fallenBack : &ignored}, value, defaults);
    return defaults;
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

template <class T>
void VisitReferencesIn(std::string_view name, T& member, const ReferenceVisitor& visit) {
  if constexpr (Described<T>) {
    Fields::VisitReferences(member, visit);
  } else if constexpr (requires(Component * component) { component = member.get(); }) {
    if (member) visit(name, *member);
  } else if constexpr (
      requires { member[0].get(); } || requires(Fields & fields) { member.at(0).Describe(fields); }) {
    if constexpr (!requires { typename T::mapped_type; }) {
      for (auto& element : member) VisitReferencesIn(name, element, visit);
    }
  }
}

template <class T>
void Fields::operator()(std::string_view name, T& member) {
  if (_written != nullptr) {
    _written->Set(name, ToValue(member));
  } else if (_visit != nullptr) {
    VisitReferencesIn(name, member, *_visit);
  } else if (const Value* value = Take(name)) {
    if constexpr (std::is_copy_assignable_v<T>) {
      if (_reader->fallenBack != nullptr) {
        T kept = member;
        try {
          Read(*_reader, *value, member);
        } catch (const ContentError&) {
          member = std::move(kept);
          _reader->fallenBack->emplace_back(name);
        }
        return;
      }
    }
    Read(*_reader, *value, member);
  }
}

}  // namespace cinder
