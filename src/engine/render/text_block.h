#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/named_enum.h"

namespace cinder {

class Fields;
class Painter;

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(VerticalAlign, Top, Middle, Bottom);

/// How text is set. Sizes are in design pixels.
struct TextStyle {
  void Describe(Fields& fields);
  bool operator==(const TextStyle&) const = default;

  float fontSize = 32;
  float minFontSize = 0;  // if above 0, text too large for its box shrinks, down to this
  bool wrap = false;      // breaks lines at spaces to fit the box's width
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineHeight = 1.2F;  // these three are in font sizes
  float outline = 0.11F;
  float shadow = 0.07F;  // how far the outline is drawn out downward
  Color outlineColor{0.137F, 0.102F, 0.18F, 1};
};

/// UTF-8 text set in a box, for labels and for text in the world. `<color=#rrggbb>` and `</color>` colour a stretch.
/// It is laid out when asked about, again only after a change, and without a GPU.
class TextBlock {
 public:
  /// `text`, and the fields of `TextStyle`.
  void Describe(Fields& fields);

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);
  /// The text without its tags.
  std::string PlainText() const;
  void SetStyle(const TextStyle& style);

  /// Spaces and line breaks count, tags do not.
  int CharacterCount() const;
  /// Only the first so many are drawn, each where it stands in the whole text. At first there is no limit.
  int VisibleCharacters() const { return _visibleCharacters; }
  void SetVisibleCharacters(int count) { _visibleCharacters = count; }

  /// The box that the text needs at its full size; if it wraps, within `width`.
  Vec2 PreferredSize(float width = Unbounded) const;
  /// The part of `box` that the text takes; it is larger than the box if the text does not fit.
  Rect Bounds(const Rect& box) const;
  /// The font size after shrinking to fit `box`.
  float FittedFontSize(const Rect& box) const;
  /// `color` is for the letters outside any tag; its alpha fades everything.
  void Draw(Painter& painter, const Rect& box, Color color) const;

  static constexpr float Unbounded = 1e9F;

 private:
  struct Character {
    char32_t code = 0;
    float advance = 0;  // ems
    std::optional<Color> color;
  };
  struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;  // ems
  };

  void Parse() const;
  /// Fills `lines` and returns their extent, in ems.
  Vec2 BreakLines(float width, std::vector<Line>& lines) const;
  void Fit(Vec2 boxSize) const;
  template <class Visitor>
  void ForEachVisible(const Rect& bounds, Visitor visit) const;

  std::string _text;
  TextStyle _style;
  int _visibleCharacters = 1 << 30;

  mutable bool _parsed = false;
  mutable std::vector<Character> _characters;
  mutable std::optional<Vec2> _fittedTo;  // the size of box that the next three are for
  mutable std::vector<Line> _lines;
  mutable float _fontSize = 0;
  mutable Vec2 _extent{0};
  mutable std::optional<float> _preferredFor;  // the width that the next one is for
  mutable Vec2 _preferredSize{0};
};

}  // namespace cinder
