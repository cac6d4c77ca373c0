#include "engine/render/renderer.h"

#include <optional>

#include "engine/render/backend/atlas.h"
#include "engine/render/backend/font.h"
#include "engine/render/backend/quad_batch.h"
#include "engine/render/backend/world_pass.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/time/time.h"
#include "platform/files.h"

namespace cinder {
namespace {

// Rows a power of two apart would fight over the same few cache lines when the processor does the drawing.
constexpr int AtlasWidth = 4016;
// 39 MiB. A half holds the largest picture whole. Art made for a larger screen is stored at the screen's size, which
// leaves room to spare: a tour of the chapters empties it less often than it emptied one a ninth larger before. A
// screen larger than the design's takes such art whole, and gets the larger one, 43 MiB.
constexpr int AtlasRows = 2520;
constexpr int LargeScreenAtlasRows = 2816;

Vec2i AtlasSizeFor(Vec2i screen) {
  return {AtlasWidth, ScreenScale(Vec2(screen)) > 1 ? LargeScreenAtlasRows : AtlasRows};
}
// Shaders' time starts again after this many seconds, long before a float gets too coarse for it.
constexpr double ShaderTimeSpan = 3600;

platform::Pixel ToPixel(Color color) {
  const auto channel = [](float value) { return static_cast<uint8_t>(RoundToInt(Clamp01(value) * 255)); };
  return {channel(color.r), channel(color.g), channel(color.b), 255};
}

}  // namespace

struct Renderer::Parts {
  Parts(std::string spriteFolder, std::optional<Vec2i> atlasSize)
      : spriteFolder(std::move(spriteFolder)), atlasSize(atlasSize) {}

  /// Made for the first screen drawn; a window that changes its size later keeps it.
  Atlas& AtlasFor(Vec2i screen) {
    if (!atlas) atlas.emplace(spriteFolder, atlasSize.value_or(AtlasSizeFor(screen)), [this] { batch.Flush(); });
    return *atlas;
  }

  std::string spriteFolder;
  std::optional<Vec2i> atlasSize;  // else from the screen
  platform::Gpu gpu;
  QuadBatch batch{gpu};
  std::optional<Atlas> atlas;
  WorldPass world;
  platform::View view;
};

Renderer::Renderer() : _parts(std::make_unique<Parts>(platform::AssetsFolder() + "/sprites", std::nullopt)) {}

Renderer::Renderer(std::string spriteFolder, Vec2i atlasSize)
    : _parts(std::make_unique<Parts>(std::move(spriteFolder), atlasSize)) {}

Renderer::~Renderer() = default;

std::vector<std::string> Renderer::AssetFiles() {
  const std::string assets = platform::AssetsFolder();
  std::vector<std::string> files{Font::Path(), assets + "/shaders/sprite.vert", assets + "/shaders/sprite.frag",
                                 assets + "/shaders/fill.frag"};
  // And those that materials name.
  const std::string shaders = assets + "/shaders/";
  for (const std::string& file : platform::ListFiles(shaders).value_or(std::vector<std::string>{})) {
    const std::string path = shaders + file;
    if (path.ends_with(".frag") && std::ranges::find(files, path) == files.end()) files.push_back(path);
  }
  for (const Sprite& sprite : SpriteCatalogue::Get().All())
    files.push_back(fmt::format("{}/sprites/{}.png", assets, sprite.name));
  return files;
}

// Framed by a texel all round, in half of it.
Vec2i Renderer::LargestPicture() { return Vec2i{AtlasWidth, AtlasRows / 2} - 2; }

void Renderer::DrawFrame(const platform::View& view, const Overlay& overlay) {
  const Camera* camera = Camera::Main();
  _parts->view = view;
  Atlas& atlas = _parts->AtlasFor(view.size);
  const platform::Pixel background = ToPixel(camera != nullptr ? camera->BackgroundColor() : Color::Black);
  _parts->gpu.BeginFrame(view, background);
  _parts->batch.BeginFrame(view.size, static_cast<float>(std::fmod(Time::Now(Clock::Unscaled), ShaderTimeSpan)),
                           background, atlas.Texture());

  Painter painter(atlas, _parts->batch, view.size);
  if (camera != nullptr) {
    painter.SetView(camera->WorldToScreenMatrix());
    _parts->world.Draw(painter);
  }
  if (overlay) {
    painter.SetView({});
    overlay(painter);
  }
  _parts->batch.EndFrame();
}

void Renderer::Finish() { _parts->gpu.Finish(); }

int Renderer::DrawCalls() const { return _parts->gpu.DrawCalls(); }

double Renderer::ScreensDrawn() const {
  const Vec2 size(_parts->view.size);
  return size.x * size.y > 0 ? _parts->gpu.PixelsDrawn() / (size.x * size.y) : 0;
}

platform::Bitmap Renderer::Capture() const { return _parts->gpu.ReadView(); }

platform::Status Renderer::CaptureToPng(const std::string& path) const { return platform::WritePng(path, Capture()); }

}  // namespace cinder
