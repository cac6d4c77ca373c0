// The renderer beside bare GL drawing the same quads. The ratio is what counts: the times belong to the machine.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <span>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "platform/files.h"
#include "platform/gpu.h"

namespace cinder {
namespace {

constexpr Vec2i ScreenSize{720, 1280};
constexpr float SpriteSide = 64;  // pixels
constexpr std::string_view SpriteName = "icons/currency/coin";
// What bare GL samples: a texture as large as the game's atlas for a screen of this size, filled with one of its
// largest pictures. Real sprites lie all over such a texture and are seldom drawn at the size they are stored, so
// neither is anything here.
constexpr Vec2i BareTextureSize{4016, 2520};
constexpr std::string_view BarePictureName = "garage/shed/wall";
constexpr float TexelsPerPixel = 1.3F;

/// In screen pixels: some layers that cover the screen, then sprites scattered over it.
std::vector<Rect> Scatter(const benchmark::State& state) {
  std::vector<Rect> rects(state.range(0), Rect{Vec2{0}, ScreenSize});
  Random random(1);
  for (int i = 0; i < state.range(1); ++i) {
    rects.push_back({Vec2{random.Value(), random.Value()} * (Vec2(ScreenSize) - SpriteSide), Vec2{SpriteSide}});
  }
  return rects;
}

/// For each rectangle, a part of the bare texture that holds more texels than the rectangle has pixels, in UV.
std::vector<Rect> SampledParts(const std::vector<Rect>& rects) {
  Random random(2);
  std::vector<Rect> parts;
  for (const Rect& rect : rects) {
    const Vec2 size = rect.size * TexelsPerPixel / Vec2(BareTextureSize);
    parts.push_back({Vec2{random.Value(), random.Value()} * (Vec2{1} - size), size});
  }
  return parts;
}

platform::Window OpenWindow() { return platform::Window({.size = ScreenSize, .offscreen = true}); }

/// The whole texture, tiled with the picture.
void FillBareTexture(platform::Texture& texture) {
  const platform::Bitmap picture =
      platform::ReadPng(fmt::format("{}/sprites/{}.png", platform::AssetsFolder(), BarePictureName)).value();
  platform::Bitmap row({BareTextureSize.x, picture.size.y});
  for (int y = 0; y < row.size.y; ++y) {
    for (int x = 0; x < row.size.x; ++x) row.At(x, y) = picture.At(x % picture.size.x, y);
  }
  for (int top = 0; top < BareTextureSize.y; top += row.size.y) {
    if (top + row.size.y > BareTextureSize.y) row.size.y = BareTextureSize.y - top;
    texture.Write({0, top}, row);
  }
}

void BareGl(benchmark::State& state) {
  const platform::Window window = OpenWindow();
  const platform::Shader shader("bare", R"(#version 300 es
      layout(location = 0) in vec4 corner;
      out vec2 uv;
      void main() { uv = corner.zw; gl_Position = vec4(corner.xy, 0.0, 1.0); })",
                                R"(#version 300 es
      precision highp float;
      uniform sampler2D picture;
      in vec2 uv;
      out vec4 result;
      void main() { result = texture(picture, uv); })");
  platform::Texture texture(BareTextureSize);
  FillBareTexture(texture);

  const std::vector<Rect> rects = Scatter(state);
  const std::vector<Rect> parts = SampledParts(rects);
  std::vector<glm::vec4> corners;
  for (size_t i = 0; i < rects.size(); ++i) {
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
      corners.emplace_back((rects[i].min + rects[i].size * uv) / Vec2(ScreenSize) * 2.F - 1.F,
                           parts[i].min + parts[i].size * uv);
    }
  }
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shader.Use();

  for ([[maybe_unused]] auto frame : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(corners).size_bytes()), corners.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    glFinish();
  }
}

void SpriteRenderers(benchmark::State& state) {
  const platform::Window window = OpenWindow();
  Renderer renderer;
  const Screen screen(ScreenSize);
  const Time time;
  const Scene scene;
  const Camera& camera = Object::Create("Camera").Add<Camera>();
  for (const Rect& rect : Scatter(state)) {
    const Rect world = camera.WorldToScreenMatrix().Inverse().Bounds(rect);
    auto& sprite = Object::Create("Sprite").Add<SpriteRenderer>();
    sprite.SetSprite(SpriteCatalogue::Get().Find(SpriteName));
    sprite.SetSize(world.size);
    sprite.GetObject().SetPosition(world.Centre());
  }

  for ([[maybe_unused]] auto frame : state) {
    renderer.DrawFrame(window.CurrentView());
    renderer.Finish();
  }
  state.counters["drawCalls"] = renderer.DrawCalls();
}

/// A thousand sprites; and three layers under two hundred, which is about a screen of the game.
void Loads(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"layers", "sprites"})->Args({0, 1000})->Args({3, 200});
  benchmark->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BareGl)->Apply(Loads);
BENCHMARK(SpriteRenderers)->Apply(Loads);

}  // namespace
}  // namespace cinder
