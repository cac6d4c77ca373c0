/*
 * Runs each listed path through the check that its extension calls for, and gathers at most one
 * message per path, in list order. A size test comes first, so no decoder is given an empty file.
 * Decoders report in different ways, and all of it ends as an optional string: fonts and shaders
 * throw, and the helpers here catch that, so one broken font does not keep later files from being
 * looked at. Shaders share one compiler object, which holds on to its window between them.
 */
#include "engine/runtime/asset_check.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/ogg_reader.h"
#include "engine/content/content_error.h"
#include "engine/render/backend/font.h"
#include "engine/render/backend/quad_batch.h"
#include "engine/render/renderer.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/gpu.h"

namespace cinder {
namespace {

/// Compiles shaders; the GL context comes with the first of them.
class ShaderCompiler {
 public:
  // The sources are read before any window is made, so an unreadable file is reported as such even
  // where there is no GL. For `a/glow.frag` the vertex shader is `a/sprite.vert`.
  std::optional<std::string> Check(const std::string& fragmentPath) {
    const std::string vertexPath = (std::filesystem::path(fragmentPath).parent_path() / "sprite.vert").string();
    const std::optional<std::string> vertex = platform::ReadFile(vertexPath);
    const std::optional<std::string> fragment = platform::ReadFile(fragmentPath);
    if (!vertex) return vertexPath + ": cannot be read";
    if (!fragment) return fragmentPath + ": cannot be read";
    try {
      // Kept for later shaders. If creation throws, the pointer stays empty and the next shader
      // tries again.
      if (!_window)
        _window = std::make_unique<platform::Window>(platform::Window::Options{.size = {{8, 8}}, .offscreen = true});
    } catch (const platform::DisplayError& error) {
      return fragmentPath + ": cannot be compiled without GL ES 3: " + error.what();
    }
    try {
      // Each is built as it is, and again for what lies beneath a tint, and beneath a shade.
      const platform::Shader shader(fragmentPath, *vertex, *fragment);
      const platform::Shader faded(fragmentPath + " (beneath a tint)", *vertex, FadedShaderSource(*fragment));
      // A shade rewrites the vertex shader as well, a tint only the fragment shader. The first
      // build that throws ends the check.
      const platform::Shader shaded(fragmentPath + " (beneath a shade)", ShadedShaderSource(*vertex),
                                    ShadedShaderSource(*fragment));
    } catch (const platform::DisplayError& error) {
      return error.what();  // it names the file
    }
    return std::nullopt;
  }

 private:
  std::unique_ptr<platform::Window> _window;
};

std::optional<std::string> CheckFont(const std::string& path) {
  try {
    Font::Check(path);
  } catch (const ContentError& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> CheckAssetFiles(const std::vector<std::string>& files) {
  std::vector<std::string> faults;
  ShaderCompiler shaders;
  for (const std::string& path : files) {
    std::optional<std::string> fault;
    // A file whose size cannot be had counts as 0 bytes, so missing and empty share one message.
    if (platform::FileSize(path).value_or(0) == 0) {
      fault = path + ": missing or empty";
    } else if (path.ends_with(".png")) {
      const std::optional<platform::Bitmap> picture = platform::ReadPng(path);
      const Vec2i largest = Renderer::LargestPicture();
      if (!picture) {
        fault = path + ": cannot be read as a PNG picture";
      } else if (glm::any(glm::greaterThan(picture->size, largest))) {
        fault = fmt::format("{}: {} x {} is larger than the {} x {} that can be drawn", path, picture->size.x,
                            picture->size.y, largest.x, largest.y);
      }
    } else if (path.ends_with(".ogg")) {
      fault = OggReader::Check(path);
    } else if (path.ends_with(".otf")) {
      fault = CheckFont(path);
    } else if (path.ends_with(".frag")) {
      fault = shaders.Check(path);
    }
    if (fault) faults.push_back(std::move(*fault));
  }
  return faults;
}

}  // namespace cinder
