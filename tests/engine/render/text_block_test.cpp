/*
 * Checks how a text block counts, wraps, shrinks and places its text, with sizes measured from the
 * block itself rather than written down for one font. Heights are exact: at font size 20 and line
 * height 1, each line adds 20.
 */
#include "engine/render/text_block.h"

#include <gtest/gtest.h>

namespace cinder {
namespace {

TextBlock Set(std::string_view text, const TextStyle& style = {.fontSize = 20, .wrap = true, .lineHeight = 1}) {
  TextBlock block;
  block.SetText(text);
  block.SetStyle(style);
  return block;
}

TEST(TextBlock, CountsCharactersRatherThanBytesOrTags) {
  struct Case {
    std::string_view text;
    int count;
    std::string_view plain;
  };
  // A tag that is malformed or never closed counts as plain text, letter by letter. In the last
  // case the cut-off pair E2 82 is one character, then x, 80 and F0 are one each, which makes 4,
  // and the plain text keeps the bytes as they were.
  for (const Case& c : {Case{"", 0, ""}, Case{"Да ×2\n", 6, "Да ×2\n"}, Case{"5<color=#6CC644>+2</color>", 3, "5+2"},
                        Case{"<color=#12>a", 12, "<color=#12>a"}, Case{"<color=#ffffff", 14, "<color=#ffffff"},
                        Case{"\xE2\x82x\x80\xF0", 4, "\xE2\x82x\x80\xF0"}}) {
    EXPECT_EQ(Set(c.text).CharacterCount(), c.count) << c.text;
    EXPECT_EQ(Set(c.text).PlainText(), c.plain);
  }
}

TEST(TextBlock, WrapsAtSpacesAndLineBreaks) {
  const float twoWords = Set("full steam").PreferredSize().x;
  // The space at the break adds no width, or the first line would exceed the two words.
  EXPECT_EQ(Set("full steam full steam").PreferredSize(twoWords), Vec2(twoWords, 40));
  EXPECT_EQ(Set("full steam").PreferredSize(twoWords - 1).y, 40);
  EXPECT_EQ(Set("full\n\nsteam").PreferredSize().y, 60);
  EXPECT_EQ(Set("unbreakable").PreferredSize(10).y, 20);
  // This style leaves wrap out, so the text stays on one line however narrow the limit.
  EXPECT_EQ(Set("full steam", {.fontSize = 20, .lineHeight = 1}).PreferredSize(10).y, 20);
}

TEST(TextBlock, ShrinksOnlyAsFarAsItMustAndMay) {
  TextBlock block = Set("Attack!", {.fontSize = 40, .minFontSize = 20});
  const Vec2 full = block.PreferredSize();
  EXPECT_EQ(block.FittedFontSize({{0, 0}, full}), 40);
  EXPECT_EQ(block.FittedFontSize({{0, 0}, full / 10.F}), 20);

  const Rect narrow{{0, 0}, {full.x * 0.75F, full.y}};
  // Three quarters of the width calls for about 30, and the tolerance accepts 28.7 to 30.1.
  EXPECT_NEAR(block.FittedFontSize(narrow), 29.4, 0.7);
  // New text must be fitted afresh, not given the size found for the old one.
  block.SetText("Go");
  EXPECT_EQ(block.FittedFontSize(narrow), 40);
}

TEST(TextBlock, AlignsInItsBox) {
  const Rect box{{10, 10}, {400, 200}};
  const Rect corner = Set("9", {.align = TextAlign::Right, .verticalAlign = VerticalAlign::Top}).Bounds(box);
  EXPECT_NEAR(Distance(corner.Max(), box.Max()), 0, 0.01);
  EXPECT_NEAR(Distance(Set("9").Bounds(box).Centre(), box.Centre()), 0, 0.01);
}

}  // namespace
}  // namespace cinder
