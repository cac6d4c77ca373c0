/*
 * Turns parsed values into typed fields, and throws a `ContentError` for a value of the wrong
 * shape. `Fields` looks members up by name and notes which were asked for, so that the leftovers
 * of a content definition can be reported once `Describe` has run. The `Read` overloads build on
 * one another: a rectangle is read as four floats, a curve as a list of pairs. `Reader` carries
 * the context, which makes content strict about names, gives saved records leeway and says where
 * the search for an object begins and ends.
 */
#include "engine/content/fields.h"

#include <charconv>
#include <limits>

#include "engine/content/content.h"
#include "engine/content/json.h"

namespace cinder {
namespace {

// `_taken` holds one bit per member, so this limit can only grow together with that type.
constexpr size_t MostFields = 64;

template <class Vector>
void ReadPair(const Reader& reader, const Value& value, Vector& out) {
  // A list serves both kinds of source. {"x", "y"} is the form `ToValue` writes for saved records,
  // and a lone number is a shorthand for content, where 3 becomes (3, 3).
  if (value.AsArray().size() == 2) {
    Read(reader, value.AsArray()[0], out.x);
    Read(reader, value.AsArray()[1], out.y);
  } else if (value.IsMap() && !reader.isContent) {
    Read(reader, value["x"], out.x);
    Read(reader, value["y"], out.y);
  } else if (value.IsNumber() && reader.isContent) {
    Read(reader, value, out.x);
    out.y = out.x;
  } else {
    Reader::Fail(value, "[x, y]");
  }
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  // Parsing stops at the first character that is no hex digit, so only reaching the end accepts
  // the text. Eight digits just fill the 32 bits.
  if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  // Six digits get a full alpha, so that both lengths share the shifts below: "#ff8000" becomes
  // 0xff8000ff, which is red 1, green 128/255, blue 0, alpha 1.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void Reader::Fail(const Value& found, std::string_view expected) {
  throw ContentError(found.GetPlace(), fmt::format("expected {}, found {:.60}", expected, ToJson(found)));
}

Object& Reader::FindObject(const Value& path) const {
  if (!path.IsString() || object == nullptr) Fail(path, "the name of an object in this template");
  const std::string& name = path.AsString();
  // The nearest match wins: first the object itself, then what `Find` gives within it, then the
  // same for its parent. `root` must be `object` or one of its ancestors, since a failed search
  // ends only there.
  for (const Object* around = object;; around = around->Parent()) {
    if (name == "." || name == around->Name()) return const_cast<Object&>(*around);
    if (Object* found = around->Find(name)) return *found;
    if (around == root) throw ContentError(path.GetPlace(), fmt::format("no object \"{}\" in {}", name, root->Name()));
  }
}

Fields::Fields(const Reader& reader, const Value& source) : _source(&source), _reader(&reader) {
  // A saved record may carry fields that a later version no longer has, any number of them.
  if (!source.IsMap() || (reader.isContent && source.AsMap().size() > MostFields))
    Reader::Fail(source, "an object of fields");
}

const Value* Fields::Take(std::string_view name) {
  const Value::Members& members = _source->AsMap();
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].key != name) continue;
    // A null member is marked too, or `CheckAllTaken` would call it unknown. The bound matters for
    // long saved records, where a shift by 64 or more would be undefined.
    if (i < MostFields) _taken |= uint64_t{1} << i;
    // Null stands for "not set", which lets a parameter be optional and a derived template clear a reference.
    return members[i].value.IsNull() ? nullptr : &members[i].value;
  }
  return nullptr;
}

void Fields::CheckAllTaken() const {
  const Value::Members& members = _source->AsMap();
  // Must run after `Describe` has asked for its fields. For content the constructor has limited
  // the size, so the shift below stays in range.
  for (size_t i = 0; i < members.size() && _reader->isContent; ++i) {
    if ((_taken >> i & 1) == 0)
      throw ContentError(members[i].value.GetPlace(), fmt::format("unknown field \"{}\"", members[i].key));
  }
}

void Fields::FailOnMissing(std::string_view name) const {
  throw ContentError(_source->GetPlace(), fmt::format("the field \"{}\" must be set", name));
}

void Read(const Reader& /*reader*/, const Value& value, bool& out) {
  if (!value.IsBool()) Reader::Fail(value, "true or false");
  out = value.AsBool();
}

void Read(const Reader& reader, const Value& value, int& out) {
  int64_t wide = 0;
  Read(reader, value, wide);
  // Too large a number is clamped, not refused: 3000000000 becomes 2147483647.
  out = static_cast<int>(std::clamp<int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Read(const Reader& /*reader*/, const Value& value, int64_t& out) {
  // 2.0 passes as whole and 2.5 does not.
  if (!value.IsNumber() || std::trunc(value.AsNumber()) != value.AsNumber()) Reader::Fail(value, "a whole number");
  out = value.AsInteger();
}

void Read(const Reader& reader, const Value& value, float& out) {
  double wide = 0;
  Read(reader, value, wide);
  // Casting a double beyond the range of float is undefined, so 1e300 is first brought down to the
  // largest float.
  out = static_cast<float>(
      std::clamp<double>(wide, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max()));
}

void Read(const Reader& /*reader*/, const Value& value, double& out) {
  if (!value.IsNumber()) Reader::Fail(value, "a number");
  out = value.AsNumber();
}

void Read(const Reader& reader, const Value& value, std::string& out) {
  if (!value.IsString()) Reader::Fail(value, "a text");
  out = value.AsString();
  // `Inherit` replaces the parameters it knows and leaves other names standing, so one that is
  // still here matched nothing. Content therefore cannot hold a text such as "$5", while a saved
  // record can.
  if (reader.isContent && (out.starts_with('$') || out.find("${") != std::string::npos)) {
    throw ContentError(value.GetPlace(), fmt::format("unknown parameter in \"{}\"", out));
  }
}

void Read(const Reader& reader, const Value& value, Vec2& out) { ReadPair(reader, value, out); }

void Read(const Reader& reader, const Value& value, Vec2i& out) { ReadPair(reader, value, out); }

void Read(const Reader& reader, const Value& value, Color& out) {
  if (value.IsArray()) {
    // The channels start at zero, so a damaged one in a saved record falls back to 0 and not to
    // the channel `out` had.
    std::array<float, 4> channels{};
    Read(reader, value, channels);
    out = {channels[0], channels[1], channels[2], channels[3]};
    return;
  }
  const auto color = ParseColor(value.AsString());
  if (!color) Reader::Fail(value, "a colour");
  out = *color;
}

void Read(const Reader& reader, const Value& value, Rect& out) {
  std::array<float, 4> numbers{};
  Read(reader, value, numbers);
  out = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void Read(const Reader& reader, const Value& value, FloatRange& out) {
  // Going through `Vec2` lets content give one number for both ends, 2 meaning from 2 to 2.
  Vec2 ends{0};
  Read(reader, value, ends);
  out = {ends.x, ends.y};
}

void Read(const Reader& reader, const Value& value, Curve& out) {
  if (value.IsString()) {
    out = static_cast<Ease>(ReadEnum(reader, value, NamesOf(Ease{})));
    return;
  }
  // A lone number n becomes the single key (0, n). A list replaces this first key, and each of its
  // items is a [time, value] pair.
  std::vector<Vec2> keys{Vec2{0}};
  if (value.IsNumber()) {
    Read(reader, value, keys[0].y);
  } else {
    Read(reader, value, keys);
  }
  // An empty list is refused, while two keys at the same time are allowed.
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, [](Vec2 key) { return key.x; }))
    Reader::Fail(value, "keys in order of time");
  out = Curve(std::move(keys));
}

void Read(const Reader& reader, const Value& value, DateTime& out) {
  int64_t ticks = 0;
  Read(reader, value, ticks);
  out = DateTime(ticks);
}

void Read(const Reader& /*reader*/, const Value& value, Layer& out) {
  const auto layer = Layer::Find(value.AsString());
  if (!layer) Reader::Fail(value, "the name of a physics layer");
  out = *layer;
}

void Read(const Reader& reader, const Value& value, LayerMask& out) {
  // Gathered first, so that a throw for an unknown layer leaves `out` as it was.
  std::vector<Layer> layers;
  Read(reader, value, layers);
  out = {};
  for (const Layer layer : layers) out.Add(layer);
}

void Read(const Reader& /*reader*/, const Value& value, Value& out) { out = value; }

void Read(const Reader& reader, const Value& value, Ref<Object>& out) {
  out = value.IsNull() ? nullptr : &reader.FindObject(value);
}

// Not being a template, this overload is preferred to the one for `T*&`, which would look for the
// name among the sources.
void Read(const Reader& /*reader*/, const Value& value, const Template*& out) {
  out = value.IsNull() ? nullptr : &Content::Get().LoadTemplate(value);
}

int ReadEnum(const Reader& reader, const Value& value, const EnumNames& names) {
  // `ToValue` saves an enumeration as its number, which is taken back even if no member has it.
  // Content must use a name.
  if (!reader.isContent && value.IsNumber()) {
    int number = 0;
    Read(reader, value, number);
    return number;
  }
  if (const auto* member = names.Find(value.AsString())) return member->value;
  std::string choices = "one of";
  for (const auto& member : names.Members()) choices.append(" ").append(member.name);
  Reader::Fail(value, choices);
}

// Defined here because content.h includes fields.h, so the templates in that header cannot call
// `Content` themselves.
Asset& ReadAsset(const Value& value, const std::type_info& expected) {
  return Content::Get().LoadAsset(value, expected);
}

const void* ReadFromSource(const Value& value, const std::type_info& type) {
  return Content::Get().LoadFromSource(value, type);
}

void FailOnClass(const Value& value, const std::type_info& expected) {
  throw ContentError(value.GetPlace(), fmt::format("{:.60} is no {}", ToJson(value), ClassName(expected)));
}

}  // namespace cinder
