#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace cinder {

/// One line of text to type. A tap gives it the keyboard; Return, Escape or a touch elsewhere takes that away.
class InputField : public Component, public PointerHandler {
 public:
  Signal<const std::string&> OnValueChanged;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;

  const std::string& Text() const { return text; }
  void SetText(std::string_view value);

  // For the `UiSystem`.
  void Type(std::string_view typed);
  void EraseLast();
  void ShowFocus(bool focused);

 private:
  void Show();

  Ref<Label> label;         // required
  Ref<Object> placeholder;  // optional; shown while the field is empty and has no focus
  std::string text;
  int characterLimit = 64;

  bool _focused = false;
};

}  // namespace cinder
