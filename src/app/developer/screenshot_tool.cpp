/*
 * Listens for keys while enabled and acts on them in two ways. Q and W change the time scale at
 * once, whereas E only raises a flag, and the picture is taken in OnAfterFrame. Pictures go into a
 * folder named after the screen size.
 */
#include "app/developer/screenshot_tool.h"

#include "engine/render/screen.h"
#include "engine/runtime/host.h"
#include "engine/time/time.h"
#include "platform/files.h"

namespace cinder {
namespace {

void Capture() {
  const std::string size = fmt::format("{:.0f}x{:.0f}", Screen::Size().x, Screen::Size().y);
  const std::string folder = fmt::format("{}/{}/{}", Host::DataFolder(), ScreenshotTool::ScreenshotsFolder, size);
  const std::string path = fmt::format("{}/{}_{}.png", folder, size, Time::LocalNow().Format("%Y-%m-%d_%H-%M-%S"));
  // The folder is created first, and if that fails no capture is tried.
  if (platform::CreateFolders(folder) && Host::CaptureScreen(path)) {
    Log::Info("[ScreenshotTool] Скриншот сохранён: {}", path);
  } else {
    Log::Error("[ScreenshotTool] Не удалось сохранить скриншот: {}", path);
  }
}

}  // namespace

void ScreenshotTool::OnEnable() {
  Host::OnKey.Subscribe(WhileEnabled(), [this](std::string_view key) { HandleKey(key); });
}

void ScreenshotTool::OnAfterFrame(Seconds /*deltaTime*/) {
  // Reads and clears the flag in one go, so several presses before this point give one picture.
  if (std::exchange(_captureWanted, false)) Capture();
}

void ScreenshotTool::HandleKey(std::string_view key) {
  if (key == "Q") {
    Time::SetScale(0);
    Log::Info("[ScreenshotTool] Игра на паузе");
  } else if (key == "W") {
    Time::SetScale(1);
    Log::Info("[ScreenshotTool] Игра продолжается");
  } else if (key == "E") {
    _captureWanted = true;
  }
}

}  // namespace cinder
