#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace cinder::platform {

/// The machine cannot show the game. The message is one line, fit for the player.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Something the player or the system did to the window.
struct WindowEvent {
  enum class Type { FingerDown, FingerMove, FingerUp, Wheel, Key, Text, FocusLost, FocusGained, Resized, Quit };

  Type type = Type::Quit;
  std::int64_t finger = 0;  // tells touches apart; the mouse's left button is a finger too
  glm::vec2 position{0};    // pixels from the view's top left
  float notches = 0;        // of the wheel, positive away from the player
  std::string text;         // what was typed, in UTF-8, or a key's name: "Q", "Backspace", "Return", "Escape"
};

/// Tells the player of a fault that stops the game before it has a window, in a box of the system's, and waits for them
/// to close it. False where there is no display to show it on.
bool ShowErrorBox(const std::string& title, const std::string& message);

/// The name that a key event gives the key called `name`, which may be in any case; nothing if no key is called that.
std::optional<std::string> KeyNamed(const std::string& name);

/// The part of a window that the game fills, in pixels. A window wider than 3:4 has bars left and right of it.
struct View {
  int left = 0;
  glm::ivec2 size{0};

  static View Within(glm::ivec2 surface);
};

/// The game's window and its GL ES 3 context. One at a time.
class Window {
 public:
  struct Options {
    std::string title;
    std::optional<glm::ivec2> size;  // by default the largest 9:16 that sits well on the desktop
    bool offscreen = false;          // needs no display, gets no events and leaves signals alone
  };

  /// Throws DisplayError.
  explicit Window(const Options& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// The next event, if one is waiting. Closing the window, SIGINT and SIGTERM all arrive as Quit.
  std::optional<WindowEvent> Poll();
  /// Sleeps until an event is waiting, or for `seconds` at most.
  void WaitForEvent(double seconds);

  View CurrentView() const;
  /// False while minimised: nobody would see a frame.
  bool IsVisible() const;
  /// Of the display that the window is on, in hertz; 0 when unknown.
  int RefreshRate() const;
  void AllowScreenSaver(bool allowed);
  /// Shows what has been drawn.
  void Present();

 private:
  /// Keeps SDL's video system up.
  struct Video {
    explicit Video(bool offscreen);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  std::optional<WindowEvent> Translate(const SDL_Event& event) const;
  glm::ivec2 SurfaceSize() const;
  glm::vec2 FractionToView(glm::vec2 fraction) const;
  glm::vec2 MouseToView(int x, int y) const;

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace cinder::platform
