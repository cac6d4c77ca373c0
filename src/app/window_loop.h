#pragma once

#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/runtime/engine.h"
#include "platform/window.h"

namespace cinder {

/// The game in a real window, on the real clock, with the real speaker.
class WindowLoop {
 public:
  struct Options {
    std::string dataFolder;
    std::optional<Vec2i> size;
    bool developer = false;
  };

  /// Both throw `platform::DisplayError` and `ContentError`.
  explicit WindowLoop(const Options& options);
  /// Boots the game and runs it until it is closed.
  void Run();

 private:
  Engine::Options EngineOptions(const Options& options);
  /// False once the game is to close.
  bool HandleEvents();
  void SyncScreen();
  bool CaptureScreen(const std::string& path);

  platform::Window _window;
  Renderer _renderer;
  Engine _engine;
};

}  // namespace cinder
