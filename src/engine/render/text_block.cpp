/*
 * Lays out and draws text with colour tags. The text is parsed into characters, these are broken
 * into lines measured in ems, and the font shrinks in steps until the lines fit the box; drawing
 * then walks those lines. Each stage runs when first needed and its result is kept, while a new
 * text or style set through the setters drops what depended on it. Measuring a preferred size and
 * fitting a box write the same list of lines, so the order in which they run matters.
 */
#include "engine/render/text_block.h"

#include <bit>
#include <charconv>
#include <cstdint>

#include "engine/content/fields.h"
#include "engine/render/backend/font.h"
#include "engine/render/painter.h"

namespace cinder {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr float ShrinkStep = 0.96F;
constexpr float Tolerance = 0.001F;  // ems: text still fits a box that was sized from it

/// Removes the first character from UTF-8 text. A stray or cut-off sequence reads as the replacement character.
char32_t TakeCharacter(std::string_view& text) {
  const auto takeByte = [&] {
    const auto byte = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return byte;
  };
  const unsigned char lead = takeByte();
  // The leading ones give the length: 0xE2 is 1110 0010, so three bytes, of which the mask below
  // keeps the low 4 bits, here 2. A single one marks a continuation byte with no lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return Replacement;
  char32_t code = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is not taken, so it is read as the start of the next
    // character.
    if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return Replacement;
    code = code << 6U | (takeByte() & 0x3FU);
  }
  return code;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
  uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // Eight digits just fill the 32 bits, so none can overflow; stopping short of the end means a
  // character that is no hex digit.
  if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
    return std::nullopt;
  }
  if (digits.size() == 6) bits = bits << 8U | 0xFFU;
  const auto channel = [&](unsigned shift) { return static_cast<float>(bits >> shift & 0xFFU) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// If the text begins with a colour tag, removes it and sets `color`. Anything else that looks like a tag is text.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
  constexpr std::string_view Opening = "<color=#";
  constexpr std::string_view Closing = "</color>";
  if (text.starts_with(Closing)) {
    text.remove_prefix(Closing.size());
    // Tags do not nest: closing one goes back to the block's colour, not to that of an earlier
    // tag.
    color.reset();
    return true;
  }
  if (!text.starts_with(Opening)) return false;
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return false;
  const std::optional<Color> tagged = ParseHexColor(text.substr(Opening.size(), end - Opening.size()));
  if (!tagged) return false;
  text.remove_prefix(end + 1);
  color = tagged;
  return true;
}

// The share of the spare width that lies left of the text.
float LeftShare(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5F : 1; }

float LowerShare(VerticalAlign align) {
  return align == VerticalAlign::Bottom ? 0 : align == VerticalAlign::Middle ? 0.5F : 1;
}

}  // namespace

void TextStyle::Describe(Fields& fields) {
  fields("fontSize", fontSize);
  fields("minFontSize", minFontSize);
  fields("wrap", wrap);
  fields("align", align);
  fields("verticalAlign", verticalAlign);
  fields("lineHeight", lineHeight);
  fields("outline", outline);
  fields("shadow", shadow);
  fields("outlineColor", outlineColor);
}

void TextBlock::Describe(Fields& fields) {
  fields("text", _text);
  _style.Describe(fields);
}

void TextBlock::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _parsed = false;
  _fittedTo.reset();
  _preferredFor.reset();
}

std::string TextBlock::PlainText() const {
  std::string plain;
  std::optional<Color> ignored;
  for (std::string_view rest = _text; !rest.empty();) {
    if (TakeTag(rest, ignored)) continue;
    plain += rest.front();
    rest.remove_prefix(1);
  }
  return plain;
}

void TextBlock::SetStyle(const TextStyle& style) {
  if (style == _style) return;
  _style = style;
  // The parsed characters stay, since their advances are in ems and depend on no style.
  _fittedTo.reset();
  _preferredFor.reset();
}

int TextBlock::CharacterCount() const {
  Parse();
  return static_cast<int>(_characters.size());
}

Vec2 TextBlock::PreferredSize(float width) const {
  if (_preferredFor != width) {
    _preferredSize = BreakLines(width / _style.fontSize, _lines) * _style.fontSize;
    _preferredFor = width;
    // The lines now hold the breaks for this width at the full font size, so the last fit no
    // longer describes them.
    _fittedTo.reset();
  }
  return _preferredSize;
}

Rect TextBlock::Bounds(const Rect& box) const {
  Fit(box.size);
  const Vec2 size = _extent * _fontSize;
  // Centred text 60 wide in a box of 100 starts at 20. Text larger than its box overhangs by the
  // same shares.
  return {box.min + (box.size - size) * Vec2{LeftShare(_style.align), LowerShare(_style.verticalAlign)}, size};
}

float TextBlock::FittedFontSize(const Rect& box) const {
  Fit(box.size);
  return _fontSize;
}

template <class Visitor>
void TextBlock::ForEachVisible(const Rect& bounds, Visitor visit) const {
  // Capitals and digits sit in the middle of their line.
  float baseline = _extent.y - (_style.lineHeight + Font::Get().CapHeight()) / 2;
  for (const Line& line : _lines) {
    // The extent includes the outline on both sides. With extent 10.2, outline 0.1 and a centred
    // line of 6, the pen starts at 0.1 + 4 * 0.5 = 2.1.
    float pen = _style.outline + (_extent.x - 2 * _style.outline - line.width) * LeftShare(_style.align);
    // Positions come from whole lines, so a lower limit hides characters without moving the rest.
    // Spaces and line breaks count towards it.
    for (int i = line.begin; i < std::min(line.end, _visibleCharacters); ++i) {
      const Character& character = _characters[i];
      if (character.code != ' ') visit(character, bounds.min + Vec2{pen, baseline} * _fontSize);
      pen += character.advance;
    }
    baseline -= _style.lineHeight;
  }
}

void TextBlock::Draw(Painter& painter, const Rect& box, Color color) const {
  // This must come first: it fits the text, which sets the font size, extent and lines used below.
  const Rect bounds = Bounds(box);
  if (!Rect::Around(bounds.Centre(), bounds.size + _fontSize).Overlaps(painter.VisibleRect())) return;
  // All the outlines first, or each would cut into the letter before it.
  if (_style.outline > 0 || _style.shadow > 0) {
    const Color ink = _style.outlineColor.WithAlpha(_style.outlineColor.a * color.a);
    ForEachVisible(bounds, [&](const Character& character, Vec2 origin) {
      painter.DrawGlyph({character.code, _style.outline, _style.shadow}, origin, _fontSize, ink);
    });
  }
  ForEachVisible(bounds, [&](const Character& character, Vec2 origin) {
    // A tagged character keeps its colour but fades with the block: alpha 0.5 in a block at 0.5 is
    // drawn at 0.25.
    const Color fill = character.color ? character.color->WithAlpha(character.color->a * color.a) : color;
    painter.DrawGlyph({character.code}, origin, _fontSize, fill);
  });
}

void TextBlock::Parse() const {
  if (_parsed) return;
  _parsed = true;
  _characters.clear();
  _characters.reserve(_text.capacity());  // so that a counter can gain a digit without allocating
  std::optional<Color> color;
  for (std::string_view rest = _text; !rest.empty();) {
    if (TakeTag(rest, color)) continue;
    const char32_t code = TakeCharacter(rest);
    _characters.push_back({code, code == '\n' ? 0 : Font::Get().Advance(code), color});
  }
}

// Takes a width and returns a size, both in ems. With room for 5 and advances of 1, "aaa bb c"
// gives "aaa", as adding "bb" would make 6, then "bb c", which is 4 wide.
Vec2 TextBlock::BreakLines(float width, std::vector<Line>& lines) const {
  const int count = CharacterCount();
  const float room = _style.wrap && width > 0 ? width - 2 * _style.outline + Tolerance : Unbounded;
  lines.clear();
  Line line;     // as far as its last whole word
  Line pending;  // the same with what follows that word
  int wordBegin = 0;
  float wordWidth = 0;
  // The end of the text acts as a line break. That closes the last line, and gives even empty text
  // one line, without which there would be no widest one to take below.
  for (int i = 0; i <= count; ++i) {
    const char32_t code = i < count ? _characters[i].code : U'\n';
    if (code != ' ' && code != '\n') {
      wordWidth += _characters[i].advance;
      continue;
    }
    if (i > wordBegin) {
      // The first word of a line is taken however wide it is, so a word longer than the room
      // overhangs.
      if (line.end > line.begin && pending.width + wordWidth > room) {
        lines.push_back(line);
        pending = {.begin = wordBegin};
      }
      line = pending = {pending.begin, i, pending.width + wordWidth};
    }
    if (code == '\n') {
      lines.push_back(line);
      line = pending = {.begin = i + 1, .end = i + 1};
    } else {
      // Spaces widen only the pending line, so those at the end of a line never count in its
      // width.
      pending.width += _characters[i].advance;
    }
    wordBegin = i + 1;
    wordWidth = 0;
  }
  const float widest = std::ranges::max(lines, {}, &Line::width).width;
  return {widest > 0 ? widest + 2 * _style.outline : 0, static_cast<float>(lines.size()) * _style.lineHeight};
}

void TextBlock::Fit(Vec2 boxSize) const {
  if (_fittedTo == boxSize) return;
  _fittedTo = boxSize;
  const float smallest = _style.minFontSize > 0 ? _style.minFontSize : _style.fontSize;
  // A side of no length sets no limit.
  const auto fits = [&](int axis) {
    return boxSize[axis] <= 0 || _extent[axis] <= boxSize[axis] / _fontSize + Tolerance;
  };
  _fontSize = _style.fontSize;
  while (true) {
    // Broken anew at each size, since a smaller font gives more ems to a line: a box of 200 holds
    // 5 at size 40 and about 5.2 at 38.4.
    _extent = BreakLines(boxSize.x / _fontSize, _lines);
    // The smallest size is accepted whether it fits or not, which also ends the loop. Without a
    // minimum that is the first size tried.
    if (_fontSize <= smallest || (fits(0) && fits(1))) return;
    _fontSize = std::max(_fontSize * ShrinkStep, smallest);
  }
}

}  // namespace cinder
