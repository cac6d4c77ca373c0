#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cinder {

/// Where in a file a value was written.
struct Place {
  const char* file = "";  // lives as long as the process
  int line = 0;
};

/// A tree of plain data, as in JSON: content, save records, analytics parameters. Copies are cheap, since they
/// share their lists until one is changed. An object keeps its members in the order they were set.
class Value {
 public:
  struct Member;
  using Items = std::vector<Value>;
  using Members = std::vector<Member>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool flag) : _data(flag) {}
  template <std::integral Integer>
  Value(Integer number) : _data(static_cast<int64_t>(number)) {}
  Value(double number) : _data(number) {}
  /// Keeps the float's shortest decimal form: 0.1, not 0.10000000149.
  Value(float number);
  Value(std::string text) : _data(std::move(text)) {}
  Value(std::string_view text) : _data(std::string(text)) {}
  Value(const char* text) : _data(std::string(text)) {}
  static Value Array(Items items = {});
  /// `Value::Map({{"chapter", 2}, {"result", "win"}})`
  static Value Map(Members members);
  static Value Map();

  bool IsNull() const { return std::holds_alternative<std::monostate>(_data); }
  bool IsBool() const { return std::holds_alternative<bool>(_data); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(_data); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_data); }
  bool IsString() const { return std::holds_alternative<std::string>(_data); }
  bool IsArray() const { return std::holds_alternative<std::shared_ptr<Items>>(_data); }
  bool IsMap() const { return std::holds_alternative<std::shared_ptr<Members>>(_data); }

  // Each of these gives false, 0 or nothing for a value of another kind.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const Items& AsArray() const;
  const Members& AsMap() const;

  const Value* Find(std::string_view key) const;
  /// Null where there is no such member.
  const Value& operator[](std::string_view key) const;

  /// These make the value a map, or an array, if it is not one.
  void Set(std::string_view key, Value value);
  void Erase(std::string_view key);
  void Push(Value item);

  const Place& GetPlace() const { return _place; }
  void SetPlace(const Place& place) { _place = place; }
  /// The same for two copies of one array or map until either is changed; null for any other kind.
  const void* Identity() const;

  bool operator==(const Value& other) const;

 private:
  template <class List>
  List& Unshared();

  std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<Items>, std::shared_ptr<Members>>
      _data;
  Place _place;
};

struct Value::Member {
  std::string key;
  Value value;

  bool operator==(const Member&) const = default;
};

}  // namespace cinder
