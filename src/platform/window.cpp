/*
 * Wraps one SDL window and its OpenGL ES 3 context, and turns SDL's events into the few kinds the
 * game handles. Members come up in order, video system, window, context, and go down in reverse.
 * Poll takes events from SDL's queue and Translate converts them, reporting the mouse's left
 * button as a finger. Positions go from fractions of the window to pixels of the view, a centred
 * area at most 3:4 of the surface's height in width.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "platform/quiet_drivers.h"

namespace cinder::platform {
namespace {

using Type = WindowEvent::Type;

// Fills the finger field for the left button, so a mouse drag arrives as the same down, move and
// up events as a touch.
constexpr std::int64_t MouseFinger = -1;
constexpr glm::ivec2 DesignSize{720, 1280};
constexpr glm::ivec2 SmallestSize{180, 320};
constexpr float DesktopShare = 0.92F;  // of the usable height; the rest is for the title bar

// Takes the height from the first display and derives the width at 9:16. With 1080 usable rows,
// 1080 * 0.92 gives 993 and the width is 993 * 720 / 1280 = 558. The clamp keeps the height within
// 320 to 1280, and an unreadable display gives the design size.
glm::ivec2 SizeThatFitsDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return DesignSize;
  const int height = std::clamp(static_cast<int>(desktop.h * DesktopShare), SmallestSize.y, DesignSize.y);
  return {height * DesignSize.x / DesignSize.y, height};
}

SDL_Window* OpenWindow(const Window::Options& options) {
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const glm::ivec2 size = options.size ? *options.size : SizeThatFitsDesktop();
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// The video drivers worth trying. With no display SDL would fall back on one that shows nothing, and the game would
/// run unseen; and Wayland, outside a desktop session, would add a complaint of its own to ours.
std::string DisplayDrivers() {
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") continue;
    if (driver == "wayland" && SDL_getenv("XDG_RUNTIME_DIR") == nullptr) continue;
    drivers.append(drivers.empty() ? "" : ",").append(driver);
  }
  return drivers;
}

// Folds several notices into one type, so a single minimise may yield FocusLost twice; whoever
// handles it must bear repeats.
std::optional<WindowEvent> TranslateNotice(const SDL_WindowEvent& notice) {
  switch (notice.event) {
    // Not every desktop moves the focus when it puts a window away.
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{.type = Type::FocusLost};
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{.type = Type::FocusGained};
    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{.type = Type::Resized};
    default: return std::nullopt;
  }
}

}  // namespace

// Limits the width to three quarters of the height and centres it: 1920 x 1080 gives 810 wide with
// left at 555, while 720 x 1280 fills the surface with left at 0. Neither side drops below 1, even
// for an empty surface.
View View::Within(glm::ivec2 surface) {
  const int height = std::max(surface.y, 1);
  const int width = std::max(std::min(surface.x, height * 3 / 4), 1);
  return {.left = (surface.x - width) / 2, .size = {width, height}};
}

Window::Video::Video(bool offscreen) {
  // The player's own SDL_VIDEODRIVER wins over a hint of normal priority.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DisplayDrivers().c_str(),
                          offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
  // With "0" SDL turns SIGINT and SIGTERM into SDL_QUIT, which Poll reports as Quit. It has to be
  // set before the video system starts.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  // Otherwise SDL would also send mouse events for touches, and one tap would arrive as two
  // fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (const QuietDrivers quiet; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw DisplayError(fmt::format("no display to open the window on ({})", SDL_GetError()));
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// A failed window leaves _context null, so the one check below covers both. Throwing there still
// destroys the members already built, and unique_ptr skips the deleter for null.
Window::Window(const Options& options)
    : _video(options.offscreen),
      _window(OpenWindow(options), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
  if (!_context) throw DisplayError(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
  if (options.offscreen) return;
  SDL_SetWindowMinimumSize(_window.get(), SmallestSize.x, SmallestSize.y);
  SDL_GL_SetSwapInterval(1);  // where the driver cannot wait for the display, FramePacer alone sets the pace
}

Window::~Window() = default;

// Skips events that translate to nothing, so an empty result means the queue has run dry, not that
// the last event was of no interest.
std::optional<WindowEvent> Window::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (auto translated = Translate(event)) return translated;
  }
  return std::nullopt;
}

// The null event leaves whatever arrived in the queue for Poll. The wait is cut to whole
// milliseconds: 0.0165 becomes 16.
void Window::WaitForEvent(double seconds) { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

View Window::CurrentView() const { return View::Within(SurfaceSize()); }

bool Window::IsVisible() const {
  return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0 ? mode.refresh_rate : 0;
}

void Window::AllowScreenSaver(bool allowed) { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

void Window::Present() { SDL_GL_SwapWindow(_window.get()); }

std::optional<WindowEvent> Window::Translate(const SDL_Event& event) const {
  const auto touch = [&](Type type) {
    return WindowEvent{type, event.tfinger.fingerId, FractionToView({event.tfinger.x, event.tfinger.y})};
  };
  const auto click = [&](Type type) -> std::optional<WindowEvent> {
    if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
    return WindowEvent{type, MouseFinger, MouseToView(event.button.x, event.button.y)};
  };
  switch (event.type) {
    case SDL_FINGERDOWN: return touch(Type::FingerDown);
    case SDL_FINGERMOTION: return touch(Type::FingerMove);
    case SDL_FINGERUP: return touch(Type::FingerUp);
    case SDL_MOUSEBUTTONDOWN: return click(Type::FingerDown);
    case SDL_MOUSEBUTTONUP: return click(Type::FingerUp);
    case SDL_MOUSEMOTION:
      // Motion with the button up is hover, which a finger has no match for, so moves come only
      // while the left button is held.
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return std::nullopt;
      return WindowEvent{Type::FingerMove, MouseFinger, MouseToView(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return WindowEvent{.type = Type::Wheel,
                         .position = MouseToView(event.wheel.mouseX, event.wheel.mouseY),
                         .notches = event.wheel.preciseY};
    case SDL_KEYDOWN:
      // A held key counts once, except Backspace, which repeats for as long as it is held.
      if (event.key.repeat != 0 && event.key.keysym.sym != SDLK_BACKSPACE) return std::nullopt;
      return WindowEvent{.type = Type::Key, .text = SDL_GetKeyName(event.key.keysym.sym)};
    case SDL_TEXTINPUT: return WindowEvent{.type = Type::Text, .text = event.text.text};
    case SDL_WINDOWEVENT: return TranslateNotice(event.window);
    case SDL_QUIT: return WindowEvent{.type = Type::Quit};
    default: return std::nullopt;
  }
}

bool ShowErrorBox(const std::string& title, const std::string& message) {
  const QuietDrivers quiet;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

std::optional<std::string> KeyNamed(const std::string& name) {
  // Scancode names need no video system, and on the layout the game is played with they match the key names.
  const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
  if (key == SDL_SCANCODE_UNKNOWN) return std::nullopt;
  return SDL_GetScancodeName(key);
}

glm::ivec2 Window::SurfaceSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  return size;
}

// Scales a fraction of the whole surface to pixels, then takes off the left bar: 0.5 across 1920
// is 960, less 555 is 405, the middle of the 810-wide view. Over a bar, x is negative or beyond
// the view's width. The view spans the full height, so y needs no shift.
glm::vec2 Window::FractionToView(glm::vec2 fraction) const {
  return fraction * glm::vec2(SurfaceSize()) - glm::vec2(CurrentView().left, 0);
}

/// The mouse moves in the desktop's points, which on a high-density screen are several pixels each.
glm::vec2 Window::MouseToView(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(_window.get(), &points.x, &points.y);
  return FractionToView(glm::vec2(x, y) / glm::vec2(points));
}

}  // namespace cinder::platform
