#include "app/window_loop.h"

#include "app/game.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/frame_pacer.h"

namespace cinder {
namespace {

// A signal does not always wake a wait for events, so a minimised game looks up this often.
constexpr double MinimisedNap = 0.25;  // seconds

DateTime UtcNow() { return DateTime::FromUnixSeconds(static_cast<double>(platform::UtcNowMicroseconds()) / 1e6); }

bool Succeeded(const platform::Status& status) {
  if (!status) Log::Warning("{}", status.error);
  return static_cast<bool>(status);
}

}  // namespace

WindowLoop::WindowLoop(const Options& options)
    : _window({.title = "Cinderline", .size = options.size}), _engine(EngineOptions(options), RegisterGameTypes) {}

void WindowLoop::Run() {
  SyncScreen();
  BootGame();
  platform::FramePacer pacer;
  while (true) {
    // Waiting comes before the events, so that a frame shows the freshest touch there is.
    const double elapsed = pacer.WaitForNextFrame(Screen::TargetFrameRate());
    if (!HandleEvents()) return;
    if (!_window.IsVisible()) {
      _window.WaitForEvent(MinimisedNap);
      continue;
    }
    SyncScreen();
    _engine.RunFrame(static_cast<Seconds>(elapsed), UtcNow());
    _engine.Draw(_renderer, _window.CurrentView());
    _window.Present();
  }
}

Engine::Options WindowLoop::EngineOptions(const Options& options) {
  return {.host = {.dataFolder = options.dataFolder,
                   .developer = options.developer,
                   .online = true,
                   .openUrl = [](const std::string& url) { return Succeeded(platform::OpenUrl(url)); },
                   .captureScreen = [this](const std::string& path) { return CaptureScreen(path); }},
          .screenSize = _window.CurrentView().size,
          .seed = static_cast<uint64_t>(platform::UtcNowMicroseconds()),
          .now = UtcNow(),
          .audio = AudioOutput::Device};
}

bool WindowLoop::HandleEvents() {
  Time::SetUtcNow(UtcNow());  // what is saved on closing must bear the true time, even after hours minimised
  while (const std::optional<platform::WindowEvent> event = _window.Poll()) {
    _engine.Handle(*event);
    if (event->type == platform::WindowEvent::Type::Quit) return false;
  }
  return true;
}

void WindowLoop::SyncScreen() {
  Screen::Get().Resize(_window.CurrentView().size);
  Screen::Get().SetRefreshRate(_window.RefreshRate());
  _window.AllowScreenSaver(Screen::MaySleep());
}

bool WindowLoop::CaptureScreen(const std::string& path) {
  _engine.Draw(_renderer, _window.CurrentView());
  return Succeeded(_renderer.CaptureToPng(path));
}

}  // namespace cinder
