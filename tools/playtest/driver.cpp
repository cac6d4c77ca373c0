/*
 * Stands in for the window and the player: it turns gestures into window events and runs an engine
 * frame by frame on a clock of its own. Every gesture goes through `Handle`, which shifts its
 * point from the window into the game's view, and most then run a `Frame`. Frames have a fixed
 * length whatever the machine's speed, and measured times are only reported. The offscreen window
 * and the renderer are made by the first `Draw`, so a script that never draws needs neither.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <span>

#include "app/game.h"
#include "engine/render/renderer.h"
#include "game/core/save/save_controller.h"
#include "platform/bitmap.h"
#include "platform/clock.h"

namespace cinder {

using EventType = platform::WindowEvent::Type;

namespace {

double MillisecondsSince(double start) { return (platform::MonotonicSeconds() - start) * 1000; }

}  // namespace

// Takes a copy because it sorts. Of 200 samples it answers with those at index 100, 198 and 199;
// with 100 or fewer, `p99` is the same sample as `worst`.
Driver::Spread Driver::Spread::Of(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::ranges::sort(samples);
  return {samples[samples.size() / 2], samples[samples.size() * 99 / 100], samples.back()};
}

// The error count is noted before the engine exists, so errors logged while it starts and boots
// count in `Errors`.
Driver::Driver(const Options& options)
    : _framesPerSecond(options.framesPerSecond),
      _afterFrame(options.afterFrame),
      _now(options.now),
      _errorsBefore(Log::ErrorCount()),
      _view(platform::View::Within(options.screenSize)),
      _windowSize(options.screenSize) {
  // Keeps only the engine's part of the options. The engine is then given the view's size as its
  // screen, so the game knows nothing of the bars.
  Engine::Options engineOptions = options;
  engineOptions.screenSize = _view.size;
  // As the game's own window does, its screenshot keys take the game's view without the bars.
  engineOptions.host.captureScreen = [this](const std::string& path) {
    // The callback holds `this`, so the driver must stay where it was built for as long as the
    // engine lives.
    return static_cast<bool>(Draw().CaptureToPng(path));
  };
  _engine = std::make_unique<Engine>(engineOptions, RegisterGameTypes);
  if (options.boot) BootGame();
}

// Defined here because the header only declares `Renderer`, and `unique_ptr` needs the whole type
// to delete it. Members go in reverse order: the engine, the renderer, then the window.
Driver::~Driver() = default;

void Driver::Frame() {
  // A frame is no whole number of ticks; this way a second's worth of them is exactly a second.
  const auto ticksAt = [this](int64_t frames) { return frames * TimeSpan::TicksPerSecond / _framesPerSecond; };
  ++_frames;
  // The difference between two totals, each rounded down, so the remainders carry over. If a
  // second had 1000 ticks, frames at 60 a second would last 16, 17 and 17 ticks, which is exactly
  // 50 for three.
  _now = _now + TimeSpan{ticksAt(_frames) - ticksAt(_frames - 1)};
  const double start = platform::MonotonicSeconds();
  const double cpuStart = platform::ThreadCpuSeconds();
  _engine->RunFrame(1.F / static_cast<float>(_framesPerSecond), _now);
  _lastLogicMs = MillisecondsSince(start);
  _lastLogicCpuMs = (platform::ThreadCpuSeconds() - cpuStart) * 1000;
  if (_afterFrame) _afterFrame(*this, _lastLogicMs);
  // The game writes its save beside the frames, in its own time. Here each frame's writes are done before anything
  // looks at the game or its folder, so that the same touches give the same game, failed writes included; the wait is
  // no part of the frame's logic.
  if (SaveController::Instance) SaveController::Instance->WaitForWrites();
}

void Driver::Wait(Seconds duration) {
  // Rounds to whole frames: at 60 a second, 0.5 s is 30 frames and 0.005 s is none.
  for (int frames = RoundToInt(duration * static_cast<float>(_framesPerSecond)); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, Seconds limit) {
  // The condition is tested before each frame and once more after the last, so one that already
  // holds costs no frame and a limit of 0 still gets one test.
  for (int frames = RoundToInt(limit * static_cast<float>(_framesPerSecond)); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Driver::Send(const platform::WindowEvent& event) {
  Handle(event);
  Frame();
}

void Driver::Handle(platform::WindowEvent event) {
  // Only x moves, as the bars are at the sides. With a view that starts at 555, a point at 600
  // becomes 45.
  event.position.x -= static_cast<float>(_view.left);
  _engine->Handle(event);
}

// The point is noted as it is sent, in window pixels, because `Release` is given none and lifts
// the finger where it was last.
void Driver::Press(Vec2 point, int finger) { Send({EventType::FingerDown, finger, _fingers[finger] = point}); }

void Driver::Move(Vec2 point, int finger) { Send({EventType::FingerMove, finger, _fingers[finger] = point}); }

void Driver::Release(int finger) { Send({EventType::FingerUp, finger, _fingers[finger]}); }

void Driver::Wheel(Vec2 point, float notches) {
  Send({.type = EventType::Wheel, .position = point, .notches = notches});
}

void Driver::Key(const std::string& name) { Send({.type = EventType::Key, .text = name}); }

void Driver::Type(const std::string& text) { Send({.type = EventType::Text, .text = text}); }

void Driver::Tap(Vec2 point) {
  Press(point);
  Release();
}

// The look's rects are already in window pixels, which is what `Press` expects; `Handle` takes the
// shift off again.
bool Driver::Tap(std::string_view controlName) {
  const Look look = TakeLook();
  if (!look.CanUse(controlName)) return false;
  Tap(CentreOf(look.FindControl(controlName)->rect));
  return true;
}

void Driver::Drag(Vec2 from, Vec2 to) {
  constexpr int TravelFrames = 10;
  // `Handle` and not `Press`, so the touch and the first move fall in the same frame. Ten moves
  // and the release make 11 frames; from x 100 to 300 the finger passes 120, 140 and so on, and
  // the last move lands exactly on `to`.
  Handle({EventType::FingerDown, 0, _fingers[0] = from});
  for (int frame = 1; frame <= TravelFrames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / TravelFrames));
  Release();
}

void Driver::Blur() {
  Handle({EventType::FocusLost});
  Handle({EventType::FocusGained});
}

void Driver::MoveClock(TimeSpan span) {
  _now = _now + span;
  // Without this the game would go on reading the old time until the next frame passes `_now` in.
  Time::SetUtcNow(_now);
}

void Driver::Quit() { Handle({EventType::Quit}); }

Look Driver::TakeLook(bool withWorldTexts) const {
  Look look = Look::Take();
  // Must come before `MoveRight`, or the world's texts would stay in view pixels while everything
  // else is in window pixels.
  if (withWorldTexts) look.AddWorldTexts();
  look.MoveRight(_view.left);
  look.errors = Errors();
  return look;
}

int Driver::Errors() const { return Log::ErrorCount() - _errorsBefore; }

Renderer& Driver::Draw() {
  // `_renderer` is set last, so if opening the window or making the renderer throws, the next
  // drawing tries both again.
  if (!_renderer) {
    _window = std::make_unique<platform::Window>(platform::Window::Options{.size = _windowSize, .offscreen = true});
    _renderer = std::make_unique<Renderer>();
  }
  _engine->Draw(*_renderer, _view);
  return *_renderer;
}

bool Driver::Shot(const std::string& path) {
  const platform::Bitmap view = Draw().Capture();
  // Starts as opaque bars all over; the view is then laid in from `_view.left`, row by row because
  // the two bitmaps differ in width.
  platform::Bitmap window(_windowSize, platform::Pixel{.a = 255});
  for (int y = 0; y < view.size.y; ++y) {
    std::ranges::copy(std::span(&view.At(0, y), view.size.x), &window.At(_view.left, y));
  }
  return static_cast<bool>(platform::WritePng(path, window));
}

double Driver::TimeDrawing() {
  const double start = platform::MonotonicSeconds();
  Draw().Finish();
  return MillisecondsSince(start);
}

int Driver::DrawCalls() const { return _renderer ? _renderer->DrawCalls() : 0; }

double Driver::ScreensDrawn() const { return _renderer ? _renderer->ScreensDrawn() : 0; }

Driver::Timing Driver::TimeFrames(int count) {
  Timing timing;
  std::vector<double> logic;
  std::vector<double> drawing;
  Draw().Finish();  // opening the window and loading textures are no part of a frame
  for (int frame = 0; frame < count; ++frame) {
    Frame();
    logic.push_back(_lastLogicMs);
    drawing.push_back(TimeDrawing());
    // `_renderer` is set by now, as the `Draw` before the loop made it.
    timing.drawCalls = std::max(timing.drawCalls, _renderer->DrawCalls());
  }
  timing.logicMs = Spread::Of(std::move(logic));
  timing.drawMs = Spread::Of(std::move(drawing));
  return timing;
}

}  // namespace cinder
