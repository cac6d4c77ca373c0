/*
 * Checks small services of the platform: the local offset from UTC, the refusal of odd addresses,
 * the picture area within a surface, and the error of a shader that does not compile. The cases
 * are independent of each other.
 */
#include <gmock/gmock.h>

#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/gpu.h"
#include "platform/window.h"
#include "support/time_zone.h"

namespace cinder::platform {
namespace {

TEST(LocalTime, FollowsTheZoneAndItsSummerTime) {
  constexpr int64_t MidJanuary = 1'768'478'400;
  constexpr int64_t MidJuly = 1'784'116'800;

  // In this notation a positive number lies west of Greenwich, so EST5 is UTC-5. Summer time runs
  // from the second Sunday in March to the first in November. By the same rule, IST-5:30 below
  // lies 5.5 hours ahead.
  const TimeZone withSummerTime("EST5EDT,M3.2.0,M11.1.0");
  EXPECT_EQ(LocalUtcOffsetSeconds(MidJanuary), -5 * 3600);
  EXPECT_EQ(LocalUtcOffsetSeconds(MidJuly), -4 * 3600);
  const TimeZone offTheHour("IST-5:30");
  EXPECT_EQ(LocalUtcOffsetSeconds(MidJuly), 5 * 3600 + 1800);
}

TEST(Browser, RefusesAnythingButAWebAddress) {
  for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:1"}) EXPECT_FALSE(OpenUrl(url)) << url;
}

TEST(Window, OnlyOneWiderThanThreeToFourGetsBars) {
  struct Case {
    glm::ivec2 surface;
    int left;
    int width;
  };
  // At 1080 high, three to four allows a width of 810, and the 1110 left over are split into bars
  // of 555. A surface of exactly that shape, or a narrower one, is used in full.
  for (const Case& c : {Case{{720, 1600}, 0, 720}, Case{{960, 1280}, 0, 960}, Case{{1920, 1080}, 555, 810}}) {
    const View view = View::Within(c.surface);
    EXPECT_EQ(view.left, c.left);
    EXPECT_EQ(view.size, glm::ivec2(c.width, c.surface.y));
  }
}

TEST(Gpu, ABrokenShaderIsAnErrorThatNamesIt) {
  // Compiling a shader needs a graphics context, which the window provides, so it must exist
  // first.
  const Window window({.size = glm::ivec2{30, 40}, .offscreen = true});
  // The broken source has its fault in its second line, hence 0:2 after the name.
  EXPECT_THAT([] { Shader("glow.frag", "#version 300 es\nvoid main() {}", "#version 300 es\nnonsense"); },
              testing::ThrowsMessage<DisplayError>(testing::StartsWith("glow.frag: 0:2")));
}

}  // namespace
}  // namespace cinder::platform
