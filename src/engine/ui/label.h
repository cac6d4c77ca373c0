#pragma once

#include <string>
#include <string_view>

#include "engine/render/text_block.h"
#include "engine/ui/widget.h"

namespace cinder {

/// Text in its object's rectangle. Has `text`, `color` and the fields of `TextStyle` too: `fontSize`, `minFontSize`,
/// `wrap`, `align`, `verticalAlign`, `lineHeight`, `outline`, `shadow`, `outlineColor`.
class Label : public Graphic, public Arranger {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Draw(Painter& painter, const Material* grey) const override;
  void Arrange() override;

  const std::string& Text() const { return _block.Text(); }
  void SetText(std::string_view text) { _block.SetText(text); }
  int CharacterCount() const { return _block.CharacterCount(); }
  int VisibleCharacters() const { return _block.VisibleCharacters(); }
  void SetVisibleCharacters(int count) { _block.SetVisibleCharacters(count); }
  TextBlock& Block() { return _block; }
  const TextBlock& Block() const { return _block; }
  /// The part of the screen that the text takes.
  Rect ScreenBounds() const;

 private:
  bool fitWidth = false;   // the rectangle follows the text's width: for a label in a row
  bool fitHeight = false;  // and its height, wrapped if `wrap` is set
  TextBlock _block;
};

}  // namespace cinder
