#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members' names are known to content, to `fmt` and to `NameOf`:
///
///     NAMED_ENUM(CardRarity, Green, Blue, Purple);
///     NAMED_ENUM(MovementState, Idle = 0, Run = 10, RunFear = 11);
///
/// For namespace scope. Values, where given, are plain numbers.
#define NAMED_ENUM(Type, ...)                             \
  enum class Type : int;                                  \
  inline const ::cinder::EnumNames& NamesOf(Type) {       \
    static const ::cinder::EnumNames names(#__VA_ARGS__); \
    return names;                                         \
  }                                                       \
  enum class Type : int { __VA_ARGS__ }

namespace cinder {

/// The members of one `NAMED_ENUM`.
class EnumNames {
 public:
  struct Member {
    std::string_view name;
    int value = 0;
  };

  explicit EnumNames(std::string_view declaration);

  const std::vector<Member>& Members() const { return _members; }
  const Member* Find(int value) const;
  const Member* Find(std::string_view name) const;

 private:
  std::vector<Member> _members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  NamesOf(value);
};

/// The member's name, or its number if it is no member.
template <NamedEnum E>
std::string NameOf(E value) {
  const auto* member = NamesOf(value).Find(static_cast<int>(value));
  return member != nullptr ? std::string(member->name) : std::to_string(static_cast<int>(value));
}

/// False for a number, say from a save file, that names no member.
template <NamedEnum E>
bool IsMember(E value) {
  return NamesOf(value).Find(static_cast<int>(value)) != nullptr;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto* member = NamesOf(E{}).Find(name);
  return member != nullptr ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> MembersOf() {
  std::vector<E> members;
  for (const auto& member : NamesOf(E{}).Members()) members.push_back(static_cast<E>(member.value));
  return members;
}

}  // namespace cinder

template <cinder::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
  template <class Context>
  auto format(E value, Context& context) const {
    return fmt::format_to(context.out(), "{}", cinder::NameOf(value));
  }
};
