#include <gmock/gmock.h>

#include <regex>

#include "engine/base/random.h"
#include "engine/render/backend/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/line_renderer.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/drawables/world_text.h"
#include "engine/render/render_test.h"
#include "engine/render/renderer.h"
#include "support/temp_folder.h"

namespace cinder {
namespace {

using platform::Bitmap;
using platform::Pixel;

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

/// Draws for real, through a camera that sees 6 x 8 units at 20 pixels each, and looks at the pixels.
class Drawing : public RenderTest {
 protected:
  struct Probe {
    Vec2 point;  // in the world
    Pixel expected;
  };

  Drawing() {
    Paint("white", 20, [](int, int) { return White; });
    Paint("quarters", 20, [](int x, int y) { return y < 10 ? (x < 10 ? Red : Green) : (x < 10 ? Blue : White); });
    Paint("frame", 20, [](int x, int y) { return std::min({x, y, 19 - x, 19 - y}) < 4 ? Red : Green; });
    Paint("dot", 20, [](int x, int y) { return x >= 10 && x < 18 && y >= 2 && y < 10 ? Green : Pixel{}; });
    Paint("stripes", 80, [](int x, int) { return x % 4 == 0 ? White : Black; });
    Make(R"({"Camera": {"orthographicSize": 4}})");
  }

  void Paint(const std::string& name, int side, Pixel (*colorAt)(int x, int y)) {
    Bitmap bitmap({side, side});
    for (int i = 0; i < side * side; ++i) bitmap.pixels[i] = colorAt(i % side, i / side);
    ASSERT_TRUE(platform::WritePng(folder / (name + ".png"), bitmap));
  }

  Bitmap Shoot(const Renderer::Overlay& overlay = {}) {
    renderer->DrawFrame(window.CurrentView(), overlay);
    return renderer->Capture();
  }

  void ExpectPixels(std::initializer_list<Probe> probes, const Renderer::Overlay& overlay = {}) {
    const Bitmap shot = Shoot(overlay);
    for (const Probe& probe : probes) {
      const Vec2i at(Camera::Main()->WorldToScreen(probe.point));
      const Pixel seen = shot.At(at.x, shot.size.y - 1 - at.y);
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
        EXPECT_NEAR(seen.*channel, probe.expected.*channel, 3) << "at " << probe.point.x << ", " << probe.point.y;
      }
    }
  }

  TempFolder folder;
  platform::Window window{{.size = Vec2i{120, 160}, .offscreen = true}};
  std::optional<Renderer> renderer{std::in_place, folder.Path(), Vec2i{512, 512}};
};

TEST_F(Drawing, ASpriteStandsUprightOnItsPivotAndMirrorsAboutIt) {
  auto& sprite = *Make(R"({"position": [1, 1], "SpriteRenderer": {"sprite": "quarters"}})").Get<SpriteRenderer>();
  ExpectPixels({{{1.2, 1.8}, Red}, {{1.8, 1.8}, Green}, {{1.2, 1.2}, Blue}, {{1.8, 1.2}, White}, {{0.9, 1.2}, Black}});

  sprite.GetObject().SetLocalScale({-1, 1});
  ExpectPixels({{{0.8, 1.8}, Red}, {{0.2, 1.8}, Green}, {{1.2, 1.2}, Black}});
  EXPECT_EQ(sprite.Bounds(), (Rect{{0, 1}, {1, 1}}));
}

TEST_F(Drawing, TrimmingClearMarginsMovesNothing) {
  Make(R"({"SpriteRenderer": {"sprite": "dot"}})");
  ExpectPixels({{{0.01, 0.01}, Green}, {{0.39, 0.39}, Green}, {{-0.01, 0.2}, Black}, {{0.2, 0.41}, Black}});
}

TEST_F(Drawing, SlicingKeepsTheBorderAndTilingRepeats) {
  Make(R"({"position": [0, 2], "SpriteRenderer": {"sprite": "frame", "drawMode": "Sliced", "size": [4, 2]}})");
  Make(R"({"position": [-2, -2], "SpriteRenderer": {"sprite": "quarters", "drawMode": "Tiled", "size": [2.5, -1]}})");
  ExpectPixels({{{-1.9, 2}, Red}, {{-1.6, 2}, Green}, {{0, 2.9}, Red}, {{0, 2.7}, Green}, {{1.9, 1.1}, Red}});
  ExpectPixels({{{-0.8, -1.2}, Red}, {{-0.2, -1.2}, Green}, {{0.4, -1.2}, Red}, {{0.6, -1.2}, Black}});
}

TEST_F(Drawing, AGroupSortsAsOnePieceAndTiesGoByTheTree) {
  Object& world = Make(R"({"children": [
    {"name": "Red", "SpriteRenderer": {"sprite": "white", "color": "#ff0000", "sortingOrder": 5}},
    {"name": "Group", "SortingGroup": {"sortingOrder": 4}, "children": [
      {"name": "Green", "SpriteRenderer": {"sprite": "white", "color": "#00ff00", "sortingOrder": 9}},
      {"name": "Blue", "SpriteRenderer": {"sprite": "white", "color": "#0000ff", "sortingOrder": 8}}]}]})");
  ExpectPixels({{{0, 0}, Red}});
  world.Find("Group")->Get<SortingGroup>()->SetSortingOrder(5);
  ExpectPixels({{{0, 0}, Green}});
  world.Find("Green")->Get<SpriteRenderer>()->SetEnabled(false);
  ExpectPixels({{{0, 0}, Blue}});
  world.Find("Group")->Add<OverlayRoot>();
  ExpectPixels({{{0, 0}, Red}});
}

TEST_F(Drawing, AlphaAdditiveGreyTextAndClipsAllShareOneDrawCall) {
  // All larger than their own size, and so sampled alike.
  Make(R"({"children": [
    {"SpriteRenderer": {"sprite": "white", "color": "#ff0000", "size": [6, 1]}},
    {"position": [-2, 0], "SpriteRenderer": {"sprite": "white", "color": "#0000ff80", "size": [1.5, 1.5]}},
    {"SpriteRenderer": {"sprite": "white", "color": "#00ff00", "material": "materials/additive", "size": [1.5, 1.5]}},
    {"position": [2, 0], "SpriteRenderer": {"sprite": "frame", "material": "materials/grey", "size": [1.5, 1.5]}},
    {"position": [0, 3], "WorldText": {"text": "42"}}]})");
  const auto clippedDiamond = [](Painter& painter) {
    painter.SetClip({{60, 0}, {60, 40}});
    painter.SetTransform({{1, 1}, {-1, 1}, {60, 40}});
    painter.Fill(Rect::Around({0, 0}, {20, 20}), Color::White);
  };
  ExpectPixels({{{-2, 0}, {127, 0, 128}}, {{0, 0}, {255, 255, 0}}, {{2, 0}, {150, 150, 150}}});
  ExpectPixels({{{0.2, -2.2}, White}, {{-0.2, -2.2}, Black}, {{0.2, -1.8}, Black}, {{0.8, -2.8}, Black}},
               clippedDiamond);
  EXPECT_EQ(renderer->DrawCalls(), 1);
}

TEST_F(Drawing, OnlyASolidCoverOfTheWholeScreenHidesWhatLiesBeneath) {
  Make(R"({"SpriteRenderer": {"sprite": "white", "color": "#ff0000", "size": [5, 7]}})");
  const Rect all{{0, 0}, {120, 160}};
  const Sprite& solid = *sprites.Find("frame");
  ExpectPixels({{{-1, -1}, Green}}, [&](Painter& painter) { painter.Draw(solid, all, {}); });
  ExpectPixels({{{-1, -1}, Red}}, [&](Painter& painter) { painter.Draw(*sprites.Find("dot"), all, {}); });
  ExpectPixels({{{-1, -1}, {127, 0, 0}}}, [&](Painter& painter) { painter.Fill(all, Color::Black.WithAlpha(0.5F)); });
  ExpectPixels({{{-1, -1}, Red}}, [&](Painter& painter) {
    painter.SetClip({{60, 0}, {60, 160}});
    painter.Draw(solid, all, {}, DrawMode::Tiled);
  });
}

TEST_F(Drawing, SkippingWhatIsHiddenChangesNoPixel) {
  // On the window, and on a view of it whose sides are no multiple of anything.
  platform::View view = window.CurrentView();
  // What is a shade short of opaque hides nothing, and looks all but the same.
  const auto drawHeap = [&](uint64_t seed, float alpha) {
    renderer->DrawFrame(view, [&](Painter& painter) {
      Random random(seed);
      const std::array names{"frame", "quarters", "dot", "stripes"};
      const std::array turns{0.F, 0.F, 0.F, 7.F, 180.F};
      for (int i = 0; i < 6; ++i) {
        const Vec2 axis = DirectionOf(random.Pick(turns));
        painter.SetTransform({axis, {-axis.y, axis.x}, {random.Range(0.F, 120.F), random.Range(0.F, 160.F)}});
        const Rect rect = Rect::Around({0, 0}, {random.Range(60.F, 220.F), random.Range(60.F, 220.F)});
        const Sprite& sprite = *sprites.Find(random.Pick(names));
        painter.Draw(sprite, rect, {Color::White.WithAlpha(alpha)}, static_cast<DrawMode>(random.Range(0, 3)));
      }
    });
    return renderer->Capture();
  };
  const auto alike = [](Pixel a, Pixel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
  };
  for (const Vec2i size : {view.size, Vec2i{117, 155}}) {
    view.size = size;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
      const Bitmap shot = drawHeap(seed, 1);
      ASSERT_EQ(shot.size, size);
      EXPECT_TRUE(std::ranges::equal(shot.pixels, drawHeap(seed, 254.F / 255).pixels, alike))
          << seed << " on " << size.x;
    }
  }
}

TEST_F(Drawing, OpaqueStripsThatMeetHideTogetherWhatNoneHidesAlone) {
  // As the rows of a hill's solid cells: each too thin to hide much, and no two of one width.
  const Bitmap shot = Shoot([&](Painter& painter) {
    painter.Fill({{0, 0}, {120, 160}}, Color::Red);
    for (int i = 0; i < 16; ++i) {
      painter.Draw(*sprites.Find("white"), {{0, 10.F * i}, {120.F - static_cast<float>(i % 3), 10}}, {});
    }
  });
  EXPECT_LT(renderer->ScreensDrawn(), 1.1);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 120; ++x) {
      const int strip = (159 - y) / 10;
      ASSERT_TRUE(shot.At(x, y) == (x < 120 - (strip % 3) ? White : Red)) << x << ", " << y;
    }
  }
}

TEST_F(Drawing, ALargePictureIsSentOnlyWhereItHasInkAndEachPixelOnce) {
  // Half clear above a solid foot, and a texel in the far corner that keeps the picture from being trimmed whole.
  Paint("stripes", 160, [](int x, int y) {
    if (y >= 96) return Red;
    if (x < 80) return Pixel{128, 128, 128, 128};
    return x == 159 && y == 0 ? White : Pixel{};
  });
  // The cells' edges fall on the pixels' centres, where a crack or an overlap would show.
  const Bitmap shot = Shoot([&](Painter& painter) {
    painter.Fill({{0, 0}, {120, 160}}, Color::White);
    painter.Draw(*sprites.Find("stripes"), {{0.5F, 0.5F}, {120, 160}}, {});
  });
  // The screen once, less the foot, and the picture less 19 of its 100 cells, those clear to a texel beyond their
  // edges: some 1.47 screens. The whole picture would make it 1.6.
  EXPECT_LT(renderer->ScreensDrawn(), 1.5);

  const Pixel half = shot.At(10, 10);
  EXPECT_NEAR(half.r, 191, 3);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 120; ++x) {
      const Pixel seen = shot.At(x, y);
      const Pixel expected = y >= 98 ? Red : y <= 93 && x <= 58 ? half : y <= 93 && x >= 63 && y >= 3 ? White : seen;
      ASSERT_TRUE(seen == expected) << x << ", " << y;
    }
  }
}

TEST_F(Drawing, ABandOverASkyOfRowsHidesItWhereItLetsItShowAndLooksTheSame) {
  // A sky that darkens upward, row by row, and a band over it: clear at the top, then a mist that thickens, then
  // solid, with a clear notch in the solid part, where the sky still shows. White lies beneath the sky.
  Paint("quarters", 20, [](int, int y) { return Pixel{static_cast<uint8_t>(40 + (y * 10)), 120, 200, 255}; });
  Paint("frame", 20, [](int, int y) { return Pixel{static_cast<uint8_t>(20 + (y * 5)), 60, 100, 128}; });  // half clear
  Paint("stripes", 160, [](int x, int y) {
    if (y < 40 || (y >= 120 && x >= 40 && x < 72)) return Pixel{};
    if (y < 100) {
      const auto alpha = static_cast<uint8_t>((y - 40) * 4);
      return Pixel{alpha, alpha, alpha, alpha};  // white, premultiplied
    }
    return Pixel{30, 160, 60, 255};
  });
  struct Case {
    const char* name;
    Vec2 bandAt;          // its middle
    float overBelow;      // in its own units
    bool withSun;         // between them, in the mist's thinner half
    const char* sky;      // its object's fields, in JSON
    double fewerScreens;  // than drawn plainly
  };
  // The sky covers the view but for its right-hand half unit. The band is large enough to be sent in cells. The sky
  // beneath the mist is some 0.33 screens, and beneath its thicker half some 0.16.
  // How the sky is drawn: as it is in a landscape, and three ways that its colour cannot be laid into the band.
  constexpr const char* Sky = R"("position": [-3, -4], "SpriteRenderer": {"sprite": "quarters", "color": "#c0e0ff")";
  constexpr const char* UpsideDown =
      R"("position": [-3, 4], "scale": [1, -1], "SpriteRenderer": {"sprite": "quarters")";
  constexpr const char* Grey =
      R"("position": [-3, -4], "SpriteRenderer": {"sprite": "quarters", "material": "materials/grey")";
  constexpr const char* SeeThrough = R"("position": [-0.25, 0], "SpriteRenderer": {"sprite": "frame")";
  for (const Case& test :
       {Case{"over the sky", {-0.25F, -0.2F}, 10, false, Sky, 0.3},
        Case{"beyond its side", {0.5F, -0.2F}, 10, false, Sky, 0},
        Case{"below a sun", {-0.25F, -0.2F}, 0.5F, true, Sky, 0.1},
        Case{"over a sky upside down", {-0.25F, -0.2F}, 10, false, UpsideDown, 0},
        Case{"over a grey sky", {-0.25F, -0.2F}, 10, false, Grey, 0},
        Case{"over a sky that lets what lies beneath show", {-0.25F, -0.2F}, 10, false, SeeThrough, 0}}) {
    SCOPED_TRACE(test.name);
    Object& scene = Make(fmt::format(R"({{"children": [
      {{"name": "Beneath", "SpriteRenderer": {{"sprite": "white", "size": [6, 8]}}}},
      {{"name": "Sky", {}, "size": [5.5, 8]}}}},
      {{"name": "Sun", "active": {}, "position": [-1, 1.2], "SpriteRenderer": {{"sprite": "white", "color": "#ff4040", "size": [1, 0.6]}}}},
      {{"name": "Band", "SpriteRenderer": {{"sprite": "stripes", "color": "#ffe8d0", "size": [5.5, 7.6], "over": "Sky",
                                           "overBelow": {}}}}},
      {{"name": "Plain", "SpriteRenderer": {{"sprite": "stripes", "color": "#ffe8d0", "size": [5.5, 7.6]}}}}
    ]}})",
                                     test.sky, test.withSun, test.overBelow));
    Object& band = *scene.Children()[3];
    Object& plain = *scene.Children()[4];
    band.SetLocalPosition(test.bandAt);
    plain.SetLocalPosition(test.bandAt);
    // Each afresh, so that neither is taken for the other standing still.
    band.SetActive(false);
    renderer.emplace(folder.Path(), Vec2i{512, 512});
    const Bitmap expected = Shoot();
    const double plainScreens = renderer->ScreensDrawn();
    band.SetActive(true);
    plain.SetActive(false);
    renderer.emplace(folder.Path(), Vec2i{512, 512});
    const Bitmap shot = Shoot();
    if (test.fewerScreens > 0) {
      EXPECT_LT(renderer->ScreensDrawn(), plainScreens - test.fewerScreens);
    } else {
      EXPECT_NEAR(renderer->ScreensDrawn(), plainScreens, 0.01);
    }
    for (int y = 0; y < 160; ++y) {
      for (int x = 0; x < 120; ++x) {
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
          ASSERT_NEAR(shot.At(x, y).*channel, expected.At(x, y).*channel, 2) << x << ", " << y;
        }
      }
    }
    scene.Destroy();
    RunFrames(1);
  }
}

TEST_F(Drawing, ABandOverTheSkyFollowsTheirTintsAndTheSkysPictureAsTheyChange) {
  // A sky that darkens upward and a mist over all of it; then, as at nightfall, the sky takes a tint, then the
  // band, and then the sky takes another picture. Each is drawn by the renderer that drew what came before, which may
  // have kept it, and then plainly.
  Paint("dot", 20, [](int, int y) { return Pixel{static_cast<uint8_t>(40 + (y * 10)), 120, 200, 255}; });
  Paint("white", 20, [](int, int y) { return Pixel{200, static_cast<uint8_t>(60 + (y * 8)), 90, 255}; });
  Paint("stripes", 160, [](int, int) { return Pixel{100, 100, 100, 128}; });
  Object& scene = Make(R"({"children": [
    {"name": "Sky", "SpriteRenderer": {"sprite": "dot", "size": [6.5, 8.5]}},
    {"name": "Band", "SpriteRenderer": {"sprite": "stripes", "size": [6, 8], "over": "Sky"}},
    {"name": "Plain", "active": false, "SpriteRenderer": {"sprite": "stripes", "size": [6, 8]}}]})");
  auto& sky = *scene.Find("Sky")->Get<SpriteRenderer>();
  auto& band = *scene.Find("Band")->Get<SpriteRenderer>();
  auto& plain = *scene.Find("Plain")->Get<SpriteRenderer>();
  const auto tintBand = [&](Color tint) {
    band.SetColor(tint);
    plain.SetColor(tint);
  };
  const std::array<std::function<void()>, 4> changes{
      [] {},
      [&] {
        sky.SetColor(Color{0.2F, 0.25F, 0.6F});
      },
      [&] {
        tintBand(Color{0.5F, 0.6F, 0.8F});
      },
      [&] { sky.SetSprite(sprites.Find("white")); },
  };
  std::vector<Bitmap> laid;
  std::vector<double> laidScreens;
  for (const auto& change : changes) {
    change();
    laid.push_back(Shoot());
    laidScreens.push_back(renderer->ScreensDrawn());
  }
  band.GetObject().SetActive(false);
  plain.GetObject().SetActive(true);
  sky.SetColor(Color::White);
  tintBand(Color::White);
  sky.SetSprite(sprites.Find("dot"));
  for (size_t step = 0; step < changes.size(); ++step) {
    SCOPED_TRACE(step);
    changes[step]();
    renderer.emplace(folder.Path(), Vec2i{512, 512});
    const Bitmap expected = Shoot();
    // That the band hides the sky; a later frame may have sent the sky before the band's new picture was packed.
    if (step == 0) {
      EXPECT_LT(laidScreens[step], renderer->ScreensDrawn() - 0.5);
    }
    for (int y = 0; y < 160; ++y) {
      for (int x = 0; x < 120; ++x) {
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
          ASSERT_NEAR(laid[step].At(x, y).*channel, expected.At(x, y).*channel, 2) << x << ", " << y;
        }
      }
    }
  }
}

TEST_F(Drawing, ASmallRingDrawnLargeIsSentInSmallCellsWithNoCrack) {
  // A ring 64 texels across, drawn three pixels to a texel: cells of 16 texels would send its middle and corners.
  const auto inRing = [](float x, float y) {
    const float distance = std::hypot(x - 32, y - 32);
    return distance >= 22 && distance < 30;
  };
  Paint("stripes", 64, [](int x, int y) {
    const float distance = std::hypot(static_cast<float>(x) + 0.5F - 32, static_cast<float>(y) + 0.5F - 32);
    return distance >= 22 && distance < 30 ? Red : Pixel{};
  });
  const Rect ring{{-36, -16}, {192, 192}};
  const Bitmap shot = Shoot([&](Painter& painter) {
    painter.Fill({{0, 0}, {120, 160}}, Color::White);
    painter.Draw(*sprites.Find("stripes"), ring, {});
  });
  // The screen, and of the ring's 9 000 pixels on it and their cells' edges, less than half a screen.
  EXPECT_LT(renderer->ScreensDrawn(), 1.5);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 120; ++x) {
      // In texels, from the picture's top left; rows of the shot count from the top too.
      const Vec2 texel = (Vec2{static_cast<float>(x) + 0.5F, 159.5F - static_cast<float>(y)} - ring.min) / 3.F;
      const float distance = std::hypot(texel.x - 32, 32 - texel.y);
      if (std::abs(distance - 22) < 1.5F || std::abs(distance - 30) < 1.5F) continue;  // smooth sampling blurs the edge
      ASSERT_TRUE(shot.At(x, y) == (inRing(texel.x, 64 - texel.y) ? Red : White)) << x << ", " << y;
    }
  }
}

TEST_F(Drawing, ATurnedOrMirroredSpriteHidesWhatLiesBeneathItsMiddle) {
  // A square of 80 pixels over the red screen, which alone would make 1.33 screens.
  struct Case {
    const char* name;
    Vec2 axis;
    float most;  // screens
  };
  for (const Case& test : {Case{"turned an eighth", DirectionOf(45), 1.2F},
                           Case{"turned a little", DirectionOf(20), 1.2F}, Case{"mirrored", {-1, 0}, 1.05F}}) {
    const Bitmap shot = Shoot([&](Painter& painter) {
      painter.Fill({{0, 0}, {120, 160}}, Color::Red);
      painter.SetTransform({test.axis, {-std::abs(test.axis.y), std::abs(test.axis.x)}, {60, 80}});
      painter.Draw(*sprites.Find("white"), Rect::Around({0, 0}, {80, 80}), {});
    });
    EXPECT_LT(renderer->ScreensDrawn(), test.most) << test.name;
    EXPECT_TRUE(shot.At(60, 80) == White) << test.name;
    EXPECT_TRUE(shot.At(2, 2) == Red) << test.name;
  }
}

TEST_F(Drawing, ASquareTurnedNearlyAnEighthHidesNothingBeyondItsEdges) {
  // Near an eighth of a turn the square's two sides hardly differ in slope, and what lies within it comes from their
  // small difference. A large one, whose middle is far off the screen's corner, so that a corner of what it hides lies
  // on the screen.
  const Vec2 middle{-800.3F, -800.1F};
  constexpr float Side = 2400;
  for (const float off : {-2.6e-4F, -1.2e-4F, 0.F, 1.4e-4F, 2.8e-4F}) {  // degrees
    const Vec2 axis = DirectionOf(45 + off);
    const Vec2 up = DirectionOf(135 + off);
    const Bitmap shot = Shoot([&](Painter& painter) {
      painter.Fill({{0, 0}, {120, 160}}, Color::Red);
      painter.SetTransform({axis, up, middle});
      painter.Draw(*sprites.Find("white"), Rect::Around({0, 0}, {Side, Side}), {});
    });
    for (int y = 0; y < 160; ++y) {
      for (int x = 0; x < 120; ++x) {
        const Vec2 from = Vec2{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F} - middle;
        const float beyond = std::max(std::abs(glm::dot(from, axis)), std::abs(glm::dot(from, up))) - (Side / 2);
        if (beyond > 0.05F) {
          ASSERT_TRUE(shot.At(x, 159 - y) == Red) << off << " degrees on, at " << x << ", " << y;
        }
      }
    }
  }
}

TEST_F(Drawing, ATurnedSpriteWithClearEdgesIsDrawnOnlyWhereNothingHidesIt) {
  // The dot's ink, 100 pixels a side and turned, about the screen's middle: half of it beneath an opaque left half.
  const auto draw = [&](Color over) {
    return Shoot([&](Painter& painter) {
      const Vec2 axis = DirectionOf(30);
      painter.SetTransform({axis, {-axis.y, axis.x}, {45, 25}});
      painter.Draw(*sprites.Find("dot"), Rect::Around({0, 0}, {200, 200}), {});
      painter.SetTransform({});
      painter.Fill({{0, 0}, {60, 160}}, over);
    });
  };
  const Bitmap seen = draw(Color::White.WithAlpha(254.F / 255));  // hides nothing
  const double whole = renderer->ScreensDrawn();
  const Bitmap cut = draw(Color::White);
  EXPECT_LT(renderer->ScreensDrawn(), whole - 0.15);
  // Beside the cover, the same but for a level here and there where a cut falls between two texels.
  for (int y = 0; y < 160; ++y) {
    for (int x = 60; x < 120; ++x) {
      const Pixel a = cut.At(x, y);
      const Pixel b = seen.At(x, y);
      ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1) << x << ", " << y;
    }
  }
}

TEST_F(Drawing, ASpriteAtItsOwnSizeIsDrawnTexelForPixelOnWholePixelsWhereverItFalls) {
  // Each texel of its own colour, so that a blur or a shift shows.
  Paint("quarters", 20, [](int x, int y) {
    return Pixel{static_cast<uint8_t>(10 + (12 * x)), static_cast<uint8_t>(10 + (12 * y)), 200, 255};
  });
  const Sprite& sprite = *sprites.Find("quarters");
  struct Case {
    Vec2 corner;  // bottom left, in screen pixels
    bool mirrored = false;
    float coverTo = 0;  // an opaque sprite over its left, up to there
  };
  for (const Case& test : {Case{{40, 50}}, Case{{40.25F, 50.7F}}, Case{{40.45F, 50.56F}}, Case{{40.75F, 49.9F}, true},
                           Case{{40.3F, 50.2F}, false, 50.3F}}) {
    const Bitmap shot = Shoot([&](Painter& painter) {
      painter.SetTransform({{test.mirrored ? -1 : 1, 0}, {0, 1}, test.corner + Vec2{test.mirrored ? 20 : 0, 0}});
      painter.Draw(sprite, {{0, 0}, {20, 20}}, {});
      painter.SetTransform({});
      if (test.coverTo > 0) painter.Draw(*sprites.Find("white"), Rect::Between({0, 0}, {test.coverTo, 160}), {});
    });
    // On the pixels whose centres it covers, in the screen's rows from the top.
    const Vec2i low(glm::ceil(test.corner - 0.5F));
    Bitmap expected({120, 160}, Black);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        const int texel = test.mirrored ? 19 - x : x;
        expected.At(low.x + x, 159 - low.y - 19 + y) = {static_cast<uint8_t>(10 + (12 * texel)),
                                                        static_cast<uint8_t>(10 + (12 * y)), 200, 255};
      }
    }
    for (int y = 0; y < 160; ++y) {
      for (int x = 0; x < std::ceil(test.coverTo - 0.5F); ++x) expected.At(x, y) = White;
    }
    for (int y = 0; y < 160; ++y) {
      for (int x = 0; x < 120; ++x) {
        ASSERT_TRUE(shot.At(x, y) == expected.At(x, y))
            << x << ", " << y << " with the corner at " << test.corner.x << ", " << test.corner.y;
      }
    }
  }
}

TEST_F(Drawing, ASpriteAtAnotherSizeTurnedOrWithAnEdgeOnPixelsCentresIsStillSampledSmoothly) {
  Paint("quarters", 20, [](int x, int y) {
    return Pixel{static_cast<uint8_t>(10 + (12 * x)), static_cast<uint8_t>(10 + (12 * y)), 200, 255};
  });
  const auto isTexel = [](Pixel pixel) { return (pixel.r - 10) % 12 == 0 && (pixel.g - 10) % 12 == 0; };
  for (const Affine& place : {Affine{{1.5F, 0}, {0, 1.5F}, {40.25F, 50.7F}}, Affine{{0, 1}, {-1, 0}, {60.25F, 50.7F}},
                              Affine{{1, 0}, {0, 1.004F}, {40.25F, 50.7F}}, Affine{{1, 0}, {0, 1}, {40.25F, 50.5F}}}) {
    const Bitmap shot = Shoot([&](Painter& painter) {
      painter.SetTransform(place);
      painter.Draw(*sprites.Find("quarters"), {{0, 0}, {20, 20}}, {});
    });
    const auto blended =
        std::ranges::count_if(shot.pixels, [&](Pixel pixel) { return pixel.b > 0 && !isTexel(pixel); });
    EXPECT_GT(blended, 100) << place.x.x << ", " << place.y.y;
  }
}

TEST_F(Drawing, WhatIsDrawnAfterArtSampledNearestIsSampledSmoothlyAgain) {
  // Art at its own size, large enough to be sampled nearest, and a texel of its own colour to a pixel in a sprite
  // drawn larger, whose blend of texels shows how it was sampled.
  Paint("stripes", 160, [](int x, int y) {
    return Pixel{static_cast<uint8_t>(100 + x), static_cast<uint8_t>(y), 0, 255};
  });
  Paint("quarters", 20, [](int x, int y) {
    return Pixel{static_cast<uint8_t>(10 + (12 * x)), static_cast<uint8_t>(10 + (12 * y)), 200, 255};
  });
  const auto isTexel = [](Pixel pixel) { return (pixel.r - 10) % 12 == 0 && (pixel.g - 10) % 12 == 0; };
  const auto drawOwnSize = [&](Painter& painter) { painter.Draw(*sprites.Find("stripes"), {{0, 0}, {160, 160}}, {}); };
  const auto drawLarger = [&](Painter& painter) {
    painter.SetTransform({{1.5F, 0}, {0, 1.5F}, {40.25F, 50.7F}});
    painter.Draw(*sprites.Find("quarters"), {{0, 0}, {20, 20}}, {});
    painter.SetTransform({});
  };
  // The art at its own size is the last drawn in a frame, and then drawn beneath the larger sprite in the same frame.
  for (const bool ownSizeFirst : {false, true}) {
    Shoot(drawOwnSize);
    const Bitmap shot = Shoot([&](Painter& painter) {
      if (ownSizeFirst) drawOwnSize(painter);
      drawLarger(painter);
    });
    const auto blended =
        std::ranges::count_if(shot.pixels, [&](Pixel pixel) { return pixel.b > 0 && !isTexel(pixel); });
    EXPECT_GT(blended, 100) << ownSizeFirst;
  }
}

TEST_F(Drawing, PiecesAtTheirOwnSizeMeetTheirNeighboursWithNoCrackOrOverlap) {
  // Through half of it, a pixel covered twice comes out brighter, and one left out black. A sliced sprite's corners
  // and a tiled one's whole tiles are at their own size; its stretched sides and the last part of a tile are not.
  const Sprite& frame = *sprites.Find("frame");
  for (const DrawMode mode : {DrawMode::Sliced, DrawMode::Tiled}) {
    for (const Vec2 corner : {Vec2{10.25F, 20.5F}, Vec2{10.5F, 20.75F}, Vec2{10.7F, 20.3F}, Vec2{10.5005F, 20.4995F}}) {
      const Rect rect{corner, {63.6F, 37.5F}};
      const Bitmap shot =
          Shoot([&](Painter& painter) { painter.Draw(frame, rect, {Color::White.WithAlpha(0.5F)}, mode, 0.25F); });
      // Which pixels a GPU takes whose centres lie all but on the rectangle's edge is its own choice.
      const Vec2 hair{1.F / 32};
      const Rect inside{rect.min + hair, rect.size - (2.F * hair)};
      const Rect around{rect.min - hair, rect.size + (2.F * hair)};
      for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 120; ++x) {
          const Vec2 centre = Vec2(x, 159 - y) + 0.5F;
          const int seen = shot.At(x, y).r + shot.At(x, y).g;
          const int expected = inside.Contains(centre) || (around.Contains(centre) && seen > 64) ? 128 : 0;
          ASSERT_NEAR(seen, expected, 2) << x << ", " << y << " of " << static_cast<int>(mode) << " at " << corner.x;
        }
      }
    }
  }
}

TEST_F(Drawing, AShrunkenSpriteIsAveragedRatherThanSkippedOver) {
  Make(R"({"SpriteRenderer": {"sprite": "stripes"}})");
  ExpectPixels({{{0, 0}, {64, 64, 64}}, {{0.25, 0}, {64, 64, 64}}});
}

TEST_F(Drawing, AnAtlasThatOverflowsMidFrameStillDrawsEverything) {
  Make(R"({"children": [
    {"position": [-2, 0], "SpriteRenderer": {"sprite": "white"}},
    {"SpriteRenderer": {"sprite": "frame"}},
    {"position": [1, 0], "SpriteRenderer": {"sprite": "quarters"}}]})");
  const Bitmap roomy = Shoot();
  renderer.emplace(folder.Path(), Vec2i{24, 48});  // a picture to each half
  EXPECT_TRUE(Shoot().pixels == roomy.pixels);
  EXPECT_TRUE(Shoot().pixels == roomy.pixels);
  EXPECT_EQ(renderer->DrawCalls(), 3);
}

TEST_F(Drawing, AFullAtlasEmptiesOnlyItsOlderHalf) {
  int emptied = 0;
  Atlas atlas(folder.Path(), {24, 48}, [&] { ++emptied; });  // a picture to each half
  const auto draw = [&](const char* name) { atlas.ForSprite(*sprites.Find(name), 0, false); };
  draw("white");
  draw("frame");
  EXPECT_EQ(emptied, 1) << "the second half, which held nothing";
  draw("quarters");
  EXPECT_EQ(emptied, 2) << "the white picture's half";
  draw("frame");
  EXPECT_EQ(emptied, 2) << "packed last, so kept";
  EXPECT_TRUE(atlas.ForSprite(*sprites.Find("stripes"), 0, false).inked.IsEmpty()) << "larger than a half";
  EXPECT_EQ(emptied, 2) << "no half would take it, so none is emptied for it";
  draw("white");
  EXPECT_EQ(emptied, 3);
}

TEST_F(Drawing, ArtDrawnAtTheScreensSizeIsStoredAtItEvenWhereTheWholePictureWouldNotFit) {
  // Made at a quarter texel to a design pixel, where this screen has an eighth of a pixel: drawn at half its size, it
  // is drawn at the screen's size.
  Make(R"({"scale": 0.5, "SpriteRenderer": {"sprite": "white"}})");
  renderer.emplace(folder.Path(), Vec2i{16, 32});  // no half holds its twenty texels
  ExpectPixels({{{0, 0}, White}, {{0.2F, -0.2F}, White}, {{0.4F, 0}, Black}});
}

TEST_F(Drawing, ArtShrunkToTheScreenTakesAShareOfTheRoom) {
  int emptied = 0;
  Atlas atlas(folder.Path(), {24, 48}, [&] { ++emptied; });  // a whole picture to each half
  for (const char* name : {"white", "frame", "quarters"}) {
    const AtlasPatch& patch = atlas.ForSprite(*sprites.Find(name), 0, false, 0.5F);
    EXPECT_FLOAT_EQ(patch.uvSize.x, 10.F / 24) << name;
  }
  EXPECT_EQ(emptied, 0) << "three halved pictures share the first half";
}

TEST_F(Drawing, AStillBeginningIsDrawnOnceAndCopiedUntilSomethingInItChanges) {
  Make(R"({"ViewFill": {"color": "#808080"}, "ViewFill#night": {"material": "materials/night"}})");
  Object& sprite = Make(R"({"SpriteRenderer": {"sprite": "quarters", "color": "#ffffffc0", "size": [5, 7]}})");
  Make(R"({"SpriteRenderer": {"sprite": "white", "color": "#00000060", "size": [6, 8]}})");
  int frame = 0;
  const auto markerThatMoves = [&](Painter& painter) { painter.Fill({{frame * 7.F, 10}, {30, 30}}, Color::White); };
  const auto afresh = [&] {
    Renderer another(folder.Path(), Vec2i{512, 512});
    another.DrawFrame(window.CurrentView(), markerThatMoves);
    return another.Capture();
  };
  const auto expectAsAfresh = [&](const char* step) {
    ++frame;
    const Bitmap shot = Shoot(markerThatMoves);
    const double screens = renderer->ScreensDrawn();
    EXPECT_TRUE(shot.pixels == afresh().pixels) << step;
    return screens;
  };

  const double drawn = expectAsAfresh("the first frame");
  EXPECT_GT(drawn, 2);
  expectAsAfresh("the second, whose beginning is as the first's");
  EXPECT_LT(expectAsAfresh("the third, copied"), 1.5);

  sprite.SetPosition({1, 0});
  EXPECT_GT(expectAsAfresh("after a move"), 2);
  expectAsAfresh("still again");
  EXPECT_LT(expectAsAfresh("copied again"), 1.5);

  auto& night = Content::Load<Material>("materials/night");
  night.SetFloat("_NightMode", 1);
  expectAsAfresh("at nightfall");
  expectAsAfresh("through the night");
  EXPECT_LT(expectAsAfresh("through the night, copied"), 1.5);
  night.SetVector("_LightOrigin", {0, -1});
  expectAsAfresh("once the light moves");
  expectAsAfresh("with the light still");
  night.SetVector("_LightOrigin", {0, -1});
  EXPECT_LT(expectAsAfresh("with the light set where it was"), 1.5);

  // What comes to stand still over the picture is drawn into it, and what the picture holds is not drawn again.
  Object& popup = Make(R"({"SpriteRenderer": {"sprite": "white", "color": "#ff000080", "size": [4, 4]}})");
  expectAsAfresh("as a popup opens");
  EXPECT_LT(expectAsAfresh("once it has opened, drawn into the picture"), 1.5);
  EXPECT_LT(expectAsAfresh("and copied with it"), 1.1);
  popup.Destroy();
}

TEST_F(Drawing, APictureIsReadOnlyOnceItShowsAndAMissingOneIsOneError) {
  Object& object = Make(R"({"position": [9, 0], "SpriteRenderer": {"sprite": "lost"}})");
  const int errors = Log::ErrorCount();
  Shoot();
  EXPECT_EQ(Log::ErrorCount(), errors);
  object.SetPosition({0, 0});
  Shoot();
  ExpectPixels({{{0, 0}, Black}});
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST_F(Drawing, TheGroundFollowsItsLineAndKeepsItsPatternOverABend) {
  Make(R"({"GroundStrip": {"points": [[-30, 0], [0.25, 0], [2.25, 2]],
                           "layers": [{"sprite": "quarters", "offset": -1, "skirt": 2}]}})");
  ExpectPixels({{{-1.8, -0.2}, Red}, {{-1.2, -0.2}, Green}, {{-1.8, 0.2}, Black}, {{-1.8, -2.5}, Blue}});
  ExpectPixels({{{1.25, 0.75}, Red}, {{1.75, 1.25}, Green}, {{1.25, 1.3}, Black}, {{2.5, 1.5}, Black}});
}

TEST_F(Drawing, ATrailFollowsItsObjectAndFadesOnceItStops) {
  Object& shot = Make(R"({"position": [-2, 0], "TrailRenderer": {"time": 0.25, "startWidth": 1, "endWidth": 1}})");
  for (int frame = 0; frame < 40; ++frame) {
    shot.Translate({0.1, 0});
    RunFrames(1);
  }
  ExpectPixels({{{1.9, 0.4}, White}, {{1, 0}, White}, {{1, 0.6}, Black}, {{0, 0}, Black}, {{2.1, 0}, Black}});
  RunFrames(20);
  ExpectPixels({{{1.9, 0}, Black}});
}

TEST_F(Drawing, ATintOverTheWholeScreenOrAllButAHoleCostsNoPixelsOfItsOwnAndLooksAsIfDrawnOverAll) {
  // Where the background shows, where light is added past white, and, at night, a shader of its own over all the
  // world. Its lamp points away from the added light: over what is as bright, its beam too would go past white.
  Make(R"({"SpriteRenderer": {"sprite": "quarters", "color": "#c0c0c0", "size": [4, 5]}})");
  Make(R"({"position": [1, 1], "SpriteRenderer": {"sprite": "dot", "color": "#ffffffa0", "size": [3, 3]}})");
  Make(R"({"position": [1, 2],
           "SpriteRenderer": {"sprite": "white", "color": "#c080ff", "material": "materials/additive"}})");
  Make(R"({"ViewFill#night": {"material": "materials/night"}})");
  auto& night = Content::Load<Material>("materials/night");
  night.SetVector("_LightDirection", {0, -1});

  struct Case {
    const char* name;
    bool isNight;  // and so still enough for the world to be frozen, with the tint over the picture
    std::vector<Color> tints;
    std::optional<Rect> hole;  // in the last tint, left clear as a lesson's dimming leaves the button to tap
  };
  // Over the background, the picture, the dot and the added light.
  const Rect hole{{10, 20}, {70, 90}};
  const std::array cases{
      Case{"by day", false, {Color{0.07F, 0.05F, 0.11F, 0.77F}}},
      Case{"two, by day", false, {Color::Black.WithAlpha(0.3F), Color{0.5F, 0.2F, 0.9F, 0.4F}}},
      Case{"at night", true, {Color{0.07F, 0.05F, 0.11F, 0.88F}}},
      Case{"with a hole, by day", false, {Color::Black.WithAlpha(0.3F), Color{0.07F, 0.05F, 0.11F, 0.77F}}, hole},
      Case{"with a hole, at night", true, {Color{0.07F, 0.05F, 0.11F, 0.88F}}, hole},
  };
  for (const Case& test : cases) {
    night.SetFloat("_NightMode", test.isNight ? 1 : 0);
    int frame = 0;
    // A tint a pixel aside is drawn as it is.
    const auto overlay = [&](float right) {
      return [&, right](Painter& painter) {
        painter.Fill({{frame * 7.F, 10}, {30, 30}}, Color::White.WithAlpha(0.5F));
        const Rect all = Rect::Between({right - 120, 0}, {right, 160});
        for (const Color& tint : test.tints) {
          if (!test.hole || &tint != &test.tints.back()) {
            painter.Fill(all, tint);
            continue;
          }
          const Vec2 low = test.hole->min;
          const Vec2 high = test.hole->Max();
          for (const Rect& part :
               {Rect::Between(all.min, {all.Max().x, low.y}), Rect::Between({all.min.x, high.y}, all.Max()),
                Rect::Between({all.min.x, low.y}, {low.x, high.y}),
                Rect::Between({high.x, low.y}, {all.Max().x, high.y})}) {
            painter.Fill(part, tint);
          }
        }
        painter.Fill({{50, 50}, {20, 20}}, Color::Red.WithAlpha(0.75F));
      };
    };
    Renderer unfolded(folder.Path(), Vec2i{512, 512});
    for (; frame < 4; ++frame) {
      const Bitmap shot = Shoot(overlay(120));
      const double screens = renderer->ScreensDrawn();
      unfolded.DrawFrame(window.CurrentView(), overlay(119));
      const Bitmap expected = unfolded.Capture();
      int worst = 0;
      for (int y = 0; y < shot.size.y; ++y) {
        for (int x = 0; x < 119; ++x) {
          const Pixel a = shot.At(x, y);
          const Pixel b = expected.At(x, y);
          worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
      }
      EXPECT_LE(worst, 2) << test.name << ", frame " << frame;
      if (frame == 0) {
        const double holeShare = test.hole ? test.hole->size.x * test.hole->size.y / (120. * 160.) : 0;
        const double saved = static_cast<double>(test.tints.size()) - holeShare;
        EXPECT_LT(screens, unfolded.ScreensDrawn() - (0.95 * saved)) << test.name;
      }
      // The tint's own call is saved, and the added light costs two: the call that holds it down, and the one it ends.
      // What lies in a hole is drawn apart from what lies around it: its picture, and its added light held down again.
      EXPECT_LE(renderer->DrawCalls(), unfolded.DrawCalls() + (test.hole ? 3 : 1)) << test.name << ", frame " << frame;
    }
  }
}

TEST_F(Drawing, NightDarkensAllButTheHeadlightsConeAndCostsNothingByDay) {
  Make(R"({"ViewFill": {"color": "#808080"}, "ViewFill#night": {"material": "materials/night"}})");
  ExpectPixels({{{0, 3}, {128, 128, 128}}});
  EXPECT_EQ(renderer->DrawCalls(), 1);

  auto& night = Content::Load<Material>("materials/night");
  night.SetFloat("_NightMode", 1);
  night.SetVector("_LightOrigin", {0, -1});
  night.SetVector("_LightDirection", {0, 1});
  const Bitmap shot = Shoot();
  EXPECT_GT(shot.At(60, 40).r, 128) << "in the beam";
  EXPECT_LT(shot.At(5, 40).r, 110) << "beside it";
  EXPECT_LT(shot.At(60, 155).r, 110) << "behind the lamp";
}

TEST_F(Drawing, ASoftShadeWorkedOutSmallLooksAsIfDrawnOverAllAndCostsFewPixels) {
  // The same night, worked out at every pixel, to compare with, at the game's scale of some 50 pixels a unit. Where
  // the background shows, where light is added past white, and in the headlight's beam, with and without a tint.
  const std::string materials = platform::ReadFile(platform::AssetsFolder() + "/data/engine/materials.json").value();
  content.AddFile("fine", std::regex_replace(materials, std::regex(R"("shadeDetail": [0-9.]+,)"), ""));
  Camera::Main()->SetOrthographicSize(1.6F);
  Object& backdrop = Make(R"({"SpriteRenderer": {"sprite": "white", "color": "#406080", "size": [2.4, 3.2]}})");
  Make(R"({"SpriteRenderer": {"sprite": "quarters", "color": "#c0c0c0", "size": [1.6, 2]}})");
  Make(R"({"position": [0.4, 0.4], "SpriteRenderer": {"sprite": "dot", "color": "#ffffffa0", "size": [1.2, 1.2]}})");
  Make(R"({"position": [0.4, 0.8],
           "SpriteRenderer": {"sprite": "white", "color": "#c080ff", "material": "materials/additive"}})");
  Object& coarse = Make(R"({"ViewFill": {"material": "materials/night"}})");
  Object& fine = Make(R"({"ViewFill": {"material": "fine/night"}})");
  for (const char* name : {"materials/night", "fine/night"}) {
    auto& night = Content::Load<Material>(name);
    night.SetFloat("_NightMode", 1);
    night.SetVector("_LightOrigin", {-0.8F, -0.4F});
    night.SetVector("_LightDirection", Normalized(Vec2{1, 0.5F}));
  }
  const auto shoot = [&](bool isCoarse, const std::optional<Color>& tint, const platform::View& view) {
    coarse.SetActive(isCoarse);
    fine.SetActive(!isCoarse);
    renderer->DrawFrame(view, [&](Painter& painter) {
      if (tint) painter.Fill({Vec2{0}, Vec2{120, 160}}, *tint);
    });
    return std::pair(renderer->Capture(), renderer->ScreensDrawn());
  };
  // On the whole window, and on a view with a bar left of it and sides that are no multiple of anything.
  const platform::View whole = window.CurrentView();
  for (const platform::View& view : {whole, platform::View{.left = 14, .size = {101, 151}}}) {
    for (const bool isCovered : {false, true}) {
      backdrop.SetActive(isCovered);
      for (const std::optional<Color>& tint :
           {std::optional<Color>{}, std::optional(Color{0.07F, 0.05F, 0.11F, 0.6F})}) {
        const auto [expected, fineScreens] = shoot(false, tint, view);
        const auto [shot, coarseScreens] = shoot(true, tint, view);
        // The beam's edges near the lamp, and the screen's own edges, are a few pixels wide: there the coarse shade
        // is off by a little.
        int worst = 0;
        double total = 0;
        for (size_t i = 0; i < shot.pixels.size(); ++i) {
          const Pixel a = shot.pixels[i];
          const Pixel b = expected.pixels[i];
          const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
          worst = std::max(worst, most);
          total += most;
        }
        const std::string which = fmt::format("{}, {}, {} wide", isCovered ? "covered" : "with the background",
                                              tint ? "tinted" : "plain", view.size.x);
        EXPECT_LE(worst, 20) << which;
        EXPECT_LT(total / static_cast<double>(shot.pixels.size()), 1) << which;
        // The shade costs a sixteenth of the screen, and light added beneath it a second time, to hold it down as a
        // tint does; where the background shows, it is drawn as well.
        if (isCovered && view.size == whole.size) {
          const double ceiling = tint ? 0 : 50. * 50 / (120 * 160);
          EXPECT_NEAR(coarseScreens, fineScreens - 1 + (1. / 16) + ceiling, 0.01) << which;
        }
      }
    }
  }
}

TEST_F(Drawing, AnOutlineRingsASpriteBeyondItsEdges) {
  Make(R"({"position": [0, 3], "SpriteRenderer": {"sprite": "frame"}})");  // a neighbour in the atlas
  Make(R"({"scale": 4, "SpriteRenderer": {"sprite": "white", "material": "materials/outline"}})");
  ExpectPixels({{{0, 0}, Black}, {{2.15, 0}, {255, 229, 143}}, {{-2.15, 0}, {255, 229, 143}}, {{-2.42, 0}, Black}});
}

TEST_F(Drawing, TextTakesItsTaggedColoursAndShowsOnlyItsVisibleCharacters) {
  auto& text = *Make(R"({"WorldText": {"text": "I<color=#ff0000>I</color>I", "fontSize": 300, "color": "#00ff00",
                                       "outlineColor": "#0000ff"}})")
                    .Get<WorldText>();
  const float step = (text.Bounds().size.x - 2 * 0.11F * 300 / 80) / 3;
  ExpectPixels({{{-step, 0}, Green}, {{0, 0}, Red}, {{step, 0}, Green}, {{0, 1.55}, Blue}, {{0, -1.9}, Blue}});
  text.Block().SetVisibleCharacters(2);
  ExpectPixels({{{0, 0}, Red}, {{step, 0}, Black}});
}

}  // namespace
}  // namespace cinder
