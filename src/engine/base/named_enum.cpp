/*
 * Splits the text of an enum's member list into pairs of name and number, and finds either by the
 * other with a linear search. The names are views into that text, so it must outlive the table, as
 * the literal that `NAMED_ENUM` passes does.
 */
#include "engine/base/named_enum.h"

#include <algorithm>
#include <charconv>

namespace cinder {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

EnumNames::EnumNames(std::string_view declaration) {
  for (int value = 0; !Trimmed(declaration).empty(); ++value) {
    const std::string_view member = declaration.substr(0, declaration.find(','));
    // The last member has no comma after it, so the cut is capped at what is left.
    declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));
    const size_t equals = member.find('=');
    if (equals != std::string_view::npos) {
      const std::string_view number = Trimmed(member.substr(equals + 1));
      // Writes into the loop's own counter, so later members count on: "A, B = 10, C" gives 0, 10,
      // 11.
      std::from_chars(number.data(), number.data() + number.size(), value);
    }
    _members.push_back({Trimmed(member.substr(0, equals)), value});
  }
}

const EnumNames::Member* EnumNames::Find(int value) const {
  const auto found = std::ranges::find(_members, value, &Member::value);
  return found != _members.end() ? &*found : nullptr;
}

const EnumNames::Member* EnumNames::Find(std::string_view name) const {
  const auto found = std::ranges::find(_members, name, &Member::name);
  return found != _members.end() ? &*found : nullptr;
}

}  // namespace cinder
