/*
 * Implements a copy-on-write tree of data. Arrays and maps sit behind shared pointers, and
 * whatever changes one goes through `Unshared` first, so that other copies keep what they had.
 * Reading a value as the wrong kind gives an empty or zero result, which lets lookups be chained
 * without checks.
 */
#include "engine/base/value.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>

namespace cinder {
namespace {

// Goes through text because widening a float keeps its binary error: 0.1F would become
// 0.10000000149, while its shortest text "0.1" parses to the double 0.1.
double ShortestDouble(float number) {
  std::array<char, 32> text{};
  const char* end = std::to_chars(text.begin(), text.end(), number).ptr;
  double result = number;
  std::from_chars(text.data(), end, result);
  return result;
}

}  // namespace

Value::Value(float number) : _data(ShortestDouble(number)) {}

Value Value::Array(Items items) {
  Value array;
  array._data = std::make_shared<Items>(std::move(items));
  return array;
}

Value Value::Map(Members members) {
  Value map;
  map._data = std::make_shared<Members>(std::move(members));
  return map;
}

Value Value::Map() { return Map({}); }

bool Value::AsBool() const { return IsBool() && std::get<bool>(_data); }

int64_t Value::AsInteger() const {
  // Just under the 64-bit limit of about 9.22e18, since converting a double beyond that limit is
  // undefined.
  constexpr double Limit = 9e18;
  return IsInteger() ? std::get<int64_t>(_data) : static_cast<int64_t>(std::clamp(AsNumber(), -Limit, Limit));
}

double Value::AsNumber() const {
  if (IsInteger()) return static_cast<double>(std::get<int64_t>(_data));
  return IsNumber() ? std::get<double>(_data) : 0;
}

const std::string& Value::AsString() const {
  static const std::string nothing;
  return IsString() ? std::get<std::string>(_data) : nothing;
}

const Value::Items& Value::AsArray() const {
  static const Items nothing;
  // A moved-from value still counts as an array but holds a null pointer, so the kind alone is not
  // enough.
  return IsArray() && Identity() != nullptr ? *std::get<std::shared_ptr<Items>>(_data) : nothing;
}

const Value::Members& Value::AsMap() const {
  static const Members nothing;
  return IsMap() && Identity() != nullptr ? *std::get<std::shared_ptr<Members>>(_data) : nothing;
}

const Value* Value::Find(std::string_view key) const {
  for (const Member& member : AsMap()) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
  static const Value null;
  const Value* found = Find(key);
  return found != nullptr ? *found : null;
}

// Gives a list that this value alone holds: a new one if it was of another kind, a copy if others
// share it. The copy is shallow, so nested lists stay shared until they are changed themselves.
template <class List>
List& Value::Unshared() {
  auto* list = std::get_if<std::shared_ptr<List>>(&_data);
  if (list == nullptr || !*list) return *_data.emplace<std::shared_ptr<List>>(std::make_shared<List>());
  if (list->use_count() > 1) {
    *list = std::make_shared<List>(**list);
  } else {
    // The count is read unordered, and the copy that shared the list until a moment ago may have been read on another
    // thread: this puts what that thread did with the list before the changes made to it here.
    std::atomic_thread_fence(std::memory_order_acquire);
  }
  return **list;
}

void Value::Set(std::string_view key, Value value) {
  auto& members = Unshared<Members>();
  const auto found = std::ranges::find(members, key, &Member::key);
  if (found != members.end()) {
    // Replaced where it stands, so a member keeps its position in the order.
    found->value = std::move(value);
  } else {
    members.push_back({std::string(key), std::move(value)});
  }
}

void Value::Erase(std::string_view key) {
  // A miss returns before `Unshared`, which would copy a shared list or turn another kind into a
  // map.
  if (Find(key) == nullptr) return;
  std::erase_if(Unshared<Members>(), [key](const Member& member) { return member.key == key; });
}

void Value::Push(Value item) { Unshared<Items>().push_back(std::move(item)); }

const void* Value::Identity() const {
  if (IsArray()) return std::get<std::shared_ptr<Items>>(_data).get();
  return IsMap() ? std::get<std::shared_ptr<Members>>(_data).get() : nullptr;
}

bool Value::operator==(const Value& other) const {
  // Lists are compared by content here; the variant's own comparison would only compare their
  // pointers.
  if (IsArray() && other.IsArray()) return AsArray() == other.AsArray();
  if (IsMap() && other.IsMap()) return AsMap() == other.AsMap();
  // Lets the integer 2 equal the double 2.0, which the variant holds as different alternatives.
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsNumber() == other.AsNumber();
  return _data == other._data;
}

}  // namespace cinder
