#include "engine/content/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "engine/content/content_error.h"

namespace cinder {
namespace {

using Json = nlohmann::ordered_json;

const char* Interned(std::string_view file) {
  static std::set<std::string> files;
  return files.emplace(file).first->c_str();
}

/// Feeds the parser, and keeps `place` on the line of the last character read that was not a line break.
struct LineCounter {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* at = nullptr;
  Place* place = nullptr;
  int line = 1;

  reference operator*() const { return *at; }
  bool operator==(const LineCounter& other) const { return at == other.at; }
  LineCounter& operator++() {
    if (*at++ == '\n') {
      ++line;
    } else {
      place->line = line;
    }
    return *this;
  }
};

class Builder final : public nlohmann::json_sax<Json> {
 public:
  explicit Builder(const Place& place) : _place(place) {}

  Value Take() { return std::move(_result); }

  bool null() override { return Leaf(nullptr); }
  bool boolean(bool flag) override { return Leaf(flag); }
  bool number_integer(int64_t number) override { return Leaf(number); }
  bool number_unsigned(uint64_t number) override { return Leaf(std::min<uint64_t>(number, INT64_MAX)); }
  bool number_float(double number, const std::string& /*text*/) override { return Leaf(number); }
  bool string(std::string& text) override { return Leaf(text); }
  bool binary(binary_t& /*bytes*/) override { return false; }
  bool start_object(size_t /*size*/) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool start_array(size_t /*size*/) override { return Open(false); }
  bool end_array() override { return Close(); }

  bool key(std::string& name) override {
    _open.back().key = name;
    _open.back().keyPlaces.push_back(_place);
    return true;
  }

  bool parse_error(size_t /*position*/, const std::string& /*token*/, const Json::exception& error) override {
    const std::string_view text = error.what();
    const size_t colon = text.find(": ");
    throw ContentError(_place, colon == std::string_view::npos ? text : text.substr(colon + 2));
  }

 private:
  static constexpr size_t DeepestNesting = 100;  // what walks a value does so by recursion

  // A list is gathered whole and only then becomes a value, since looking each key up as it comes would make a
  // large object cost the square of its size.
  struct OpenList {
    bool isMap = false;
    Place place;
    Value::Items items;
    Value::Members members;
    std::vector<Place> keyPlaces;  // where each member's key stood
    std::string key;
  };

  bool Leaf(Value value) {
    value.SetPlace(_place);
    return Add(std::move(value));
  }

  bool Open(bool isMap) {
    if (_open.size() == DeepestNesting) throw ContentError(_place, "nested too deeply");
    _open.push_back({.isMap = isMap, .place = _place});
    return true;
  }

  /// Sorted rather than looked up one by one: a hash of many keys spends its time missing the cache.
  static void CheckKeysAreUnique(const OpenList& open) {
    std::vector<size_t> order(open.members.size());
    std::iota(order.begin(), order.end(), 0);
    const auto key = [&open](size_t i) -> const std::string& { return open.members[i].key; };
    std::ranges::stable_sort(order, std::less<>(), key);
    const auto twice = std::ranges::adjacent_find(order, std::equal_to<>(), key);
    if (twice != order.end()) {
      const size_t second = *std::next(twice);
      throw ContentError(open.keyPlaces[second], fmt::format("\"{}\" is set twice", key(second)));
    }
  }

  bool Close() {
    OpenList& open = _open.back();
    if (open.isMap) CheckKeysAreUnique(open);
    Value list = open.isMap ? Value::Map(std::move(open.members)) : Value::Array(std::move(open.items));
    list.SetPlace(open.place);
    _open.pop_back();
    return Add(std::move(list));
  }

  bool Add(Value value) {
    if (_open.empty()) {
      _result = std::move(value);
    } else if (_open.back().isMap) {
      _open.back().members.push_back({std::move(_open.back().key), std::move(value)});
    } else {
      _open.back().items.push_back(std::move(value));
    }
    return true;
  }

  const Place& _place;
  std::vector<OpenList> _open;
  Value _result;
};

Json Converted(const Value& value) {
  if (value.IsBool()) return value.AsBool();
  if (value.IsInteger()) return value.AsInteger();
  if (value.IsNumber()) return value.AsNumber();
  if (value.IsString()) return value.AsString();
  if (value.IsNull()) return nullptr;
  if (value.IsArray()) {
    Json list = Json::array();
    for (const Value& item : value.AsArray()) list.push_back(Converted(item));
    return list;
  }
  // The keys of a value are already unique, and the object's own insertion would look each one up first.
  Json object = Json::object();
  auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
  members.reserve(value.AsMap().size());
  for (const Value::Member& member : value.AsMap()) members.emplace_back(member.key, Converted(member.value));
  return object;
}

}  // namespace

Value ParseJson(std::string_view text, std::string_view file) {
  Place place{Interned(file), 1};
  Builder builder(place);
  Json::sax_parse(LineCounter{text.data(), &place}, LineCounter{text.data() + text.size(), &place}, &builder,
                  Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
  return builder.Take();
}

std::string ToJson(const Value& value, int indent) {
  return Converted(value).dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace cinder
