#pragma once

#include <functional>
#include <memory>

#include "engine/runtime/engine.h"
#include "playtest/look.h"

namespace cinder {

class Renderer;

/// The whole game with no window, driven only as a player can drive it. Time passes only through these calls.
/// Points are pixels from the top left of the window. A window wider than 3:4 shows the game between bars, as the
/// game's own window does, and its points count from the window's edge all the same. Destroying the driver without
/// `Quit` is a sudden death: nothing more is saved.
class Driver {
 public:
  struct Options : Engine::Options {
    int framesPerSecond = 60;
    bool boot = true;  // false leaves the scene empty, for a test that builds its own
    std::function<void(Driver&, double logicMs)> afterFrame;  // for measuring; it must run no frame itself
  };
  struct Spread {
    double median = 0;
    double p99 = 0;
    double worst = 0;
    static Spread Of(std::vector<double> samples);
  };
  struct Timing {
    Spread logicMs;
    Spread drawMs;
    int drawCalls = 0;  // the most in any frame
  };

  explicit Driver(const Options& options);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  void Frame();
  void Wait(Seconds duration);
  /// Runs frames until the condition holds; false if it still does not after `limit`.
  bool WaitUntil(const std::function<bool()>& condition, Seconds limit = 30);

  // A frame each.
  void Press(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Release(int finger = 0);
  void Wheel(Vec2 point, float notches);
  void Key(const std::string& name);
  void Type(const std::string& text);

  void Tap(Vec2 point);
  /// Taps the usable control of that name; false, with no frame run, if there is none.
  bool Tap(std::string_view controlName);
  void Drag(Vec2 from, Vec2 to);

  /// The application loses focus, then regains it.
  void Blur();
  /// Moves the wall clock, with no frame.
  void MoveClock(TimeSpan span);
  /// Closes the game as closing its window does. Only destruction may follow.
  void Quit();

  /// Of the window; the world's texts too if asked, which takes a search of the whole scene.
  Look TakeLook(bool withWorldTexts = false) const;
  /// Error lines logged since the driver began.
  int Errors() const;
  DateTime Now() const { return _now; }
  /// The last frame's logic in processor time on this thread, which leaves out the time it waited for a processor.
  double LastLogicCpuMs() const { return _lastLogicCpuMs; }
  /// Draws the whole window into a PNG file, bars and all; false if that could not be written.
  bool Shot(const std::string& path);
  /// Runs and fully draws that many frames.
  Timing TimeFrames(int count);
  /// Fully draws the screen as it is, and answers with the milliseconds that took.
  double TimeDrawing();
  /// Of the last drawing.
  int DrawCalls() const;
  /// Of the last frame drawn: how many times over its pixels were drawn.
  double ScreensDrawn() const;

 private:
  void Send(const platform::WindowEvent& event);
  /// Hands the event to the game with its point in the game's view.
  void Handle(platform::WindowEvent event);
  Renderer& Draw();

  int _framesPerSecond;
  std::function<void(Driver&, double)> _afterFrame;
  DateTime _now;
  int64_t _frames = 0;
  double _lastLogicMs = 0;
  double _lastLogicCpuMs = 0;
  int _errorsBefore;
  platform::View _view;  // the part of the window that the game fills
  Vec2i _windowSize;
  std::map<int, Vec2> _fingers;               // where each is, in the window
  std::unique_ptr<platform::Window> _window;  // both from the first drawing on
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<Engine> _engine;
};

}  // namespace cinder
