#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/window.h"

namespace cinder {

class Painter;

/// Draws the scene: the world through the main camera, then whatever lies over it. It changes nothing in the game,
/// so a game goes the same with it and without. It needs a `platform::Window`, and must be gone before that is.
class Renderer {
 public:
  using Overlay = std::function<void(Painter&)>;

  /// Draws the game's own art. Throws `platform::DisplayError`.
  Renderer();
  Renderer(std::string spriteFolder, glm::ivec2 atlasSize);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /// Every file that drawing may open, but for the materials' own shaders.
  static std::vector<std::string> AssetFiles();
  /// The largest picture, in texels, that the game's atlas can hold at the size it is drawn.
  static glm::ivec2 LargestPicture();

  /// The overlay gets a painter that works in screen pixels.
  void DrawFrame(const platform::View& view, const Overlay& overlay = {});
  /// Returns once the frame is wholly drawn; for timing.
  void Finish();
  /// Of the last frame.
  int DrawCalls() const;
  /// Of the last frame, in screens: how many times over its pixels were drawn.
  double ScreensDrawn() const;
  /// The last frame; ask before the window presents it.
  platform::Bitmap Capture() const;
  platform::Status CaptureToPng(const std::string& path) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace cinder
