#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/runtime/host.h"
#include "engine/scene/scene.h"
#include "engine/time/routine.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"
#include "engine/ui/system/ui_system.h"
#include "platform/window.h"

namespace cinder {

class Renderer;

/// Owns every engine system and runs a frame. All that could differ from one run to the next is handed in, so the same
/// options and events give the same game. When it is gone nothing of the game is left, and another can begin.
class Engine {
 public:
  struct Options {
    Host::Options host;
    std::string contentFolder;  // the JSON; by default that among the assets
    Vec2i screenSize{720, 1280};
    uint64_t seed = 1;
    DateTime now = DateTime::FromCalendar(2026, 1, 15, 12);
    AudioOutput audio = AudioOutput::None;
  };
  using TypeList = void (*)(TypeRegistry&);

  /// Begins with an empty scene. Throws `ContentError`, as does a frame that meets broken content.
  Engine(const Options& options, TypeList registerGameTypes);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// The pictures, sounds, shaders and font that are opened only when they are first drawn or heard.
  static std::vector<std::string> AssetFiles();

  /// Touches and keys wait for the next frame; a change of focus acts at once, since no frame may follow.
  /// `Quit` counts as losing focus. Resizing is the host's to pass to `Screen`.
  void Handle(const platform::WindowEvent& event);
  void RunFrame(Seconds elapsed, DateTime now);
  void Draw(Renderer& renderer, const platform::View& view);

 private:
  const PhysicsSettings& LoadContent(const Options& options, TypeList registerGameTypes);
  void DeliverInput();
  void Deliver(const platform::WindowEvent& event);
  void LoseFocus();

  Host _host;
  Time _time;
  Screen _screen;
  Content _content;
  Physics _physics;
  AudioSystem _audio;
  UiSystem _ui;
  Routines _routines;
  Timers _timers;
  Tweens _tweens;
  Scene _scene;
  std::vector<platform::WindowEvent> _input;
};

}  // namespace cinder
