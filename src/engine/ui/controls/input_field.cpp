/*
 * Holds typed text and shows it through a label, with a bar as cursor. Typing, erasing and setting
 * all pass through `SetText`, which cleans the text, drops changes that make no difference, and
 * shows the result before raising the signal.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/content/fields.h"
#include "engine/ui/system/ui_system.h"

namespace cinder {
namespace {

bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

/// The first so many characters of UTF-8 text, without control characters.
std::string Cleaned(std::string_view text, int limit) {
  std::string kept;
  for (const char byte : text) {
    if (static_cast<unsigned char>(byte) < ' ') continue;
    // Only a first byte uses up the limit, so the last character kept retains its remaining bytes.
    if (BeginsCharacter(byte) && --limit < 0) break;
    kept += byte;
  }
  return kept;
}

}  // namespace

void InputField::Describe(Fields& fields) {
  fields.Required("label", label);
  fields("placeholder", placeholder);
  fields("text", text);
  fields("characterLimit", characterLimit);
}

void InputField::OnCreate() { Show(); }

void InputField::OnDisable() {
  // Disabling a field without the focus must not take the keyboard from another.
  if (_focused) UiSystem::Get().Focus(nullptr);
}

void InputField::OnPointerDown(const PointerEvent& /*event*/) { UiSystem::Get().Focus(this); }

void InputField::SetText(std::string_view value) {
  std::string cleaned = Cleaned(value, characterLimit);
  if (cleaned == text) return;
  text = std::move(cleaned);
  Show();
  OnValueChanged.Raise(text);
}

void InputField::Type(std::string_view typed) { SetText(text + std::string(typed)); }

void InputField::EraseLast() {
  // "né" has three bytes but two beginnings; keeping one character leaves "n". Empty text stays
  // empty.
  const auto count = static_cast<int>(std::ranges::count_if(text, BeginsCharacter));
  SetText(Cleaned(text, count - 1));
}

void InputField::ShowFocus(bool focused) {
  _focused = focused;
  Show();
}

void InputField::Show() {
  label->SetText(_focused ? text + "|" : text);
  if (placeholder) placeholder->SetActive(text.empty() && !_focused);
}

}  // namespace cinder
