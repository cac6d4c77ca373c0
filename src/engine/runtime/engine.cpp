/*
 * Builds the systems in a fixed order and steps them once a frame. Input events collect in
 * `_input` until the next `RunFrame`, or until focus is lost, and then go to the UI. The frame
 * works on from there: scene, routines, timers, tweens, physics, deletion, layout and sound. While
 * time is suspended the scene and physics stand still, but the rest goes on.
 */
#include "engine/runtime/engine.h"

#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/register.h"
#include "platform/files.h"

namespace cinder {

using EventType = platform::WindowEvent::Type;

// Members are built in the order of their declaration, so `_content` must stay declared above
// `_physics`: `LoadContent` fills it while `_physics` is being initialised.
Engine::Engine(const Options& options, TypeList registerGameTypes)
    : _host(options.host),
      _screen(options.screenSize),
      _physics(LoadContent(options, registerGameTypes)),
      _audio(options.audio) {
  Random::SeedAll(options.seed);
  Time::SetUtcNow(options.now);
}

// The scene is emptied before the per-game state is reset, and both while every member system
// still exists, since members go only after this body.
Engine::~Engine() {
  _scene.Clear();
  PerGameBase::ResetAll();
}

// Types and sources are registered before the load at the end, which reads through them. The
// engine's own types come before the game's.
const PhysicsSettings& Engine::LoadContent(const Options& options, TypeList registerGameTypes) {
  for (const TypeList registerTypes :
       {RegisterPhysics, RegisterRender, RegisterAnimation, RegisterAudio, RegisterUi, registerGameTypes}) {
    registerTypes(_content.Types());
  }
  _content.AddSource<Sprite>([](std::string_view name) { return SpriteCatalogue::Get().Find(name); });
  _content.AddSource<AudioClip>([](std::string_view name) { return ClipCatalogue::Get().Find(name); });
  _content.AddFolder(options.contentFolder.empty() ? platform::AssetsFolder() + "/data" : options.contentFolder);
  return Content::Load<const PhysicsSettings>("engine/settings/physics");
}

std::vector<std::string> Engine::AssetFiles() {
  std::vector<std::string> files = Renderer::AssetFiles();
  for (const AudioClip& clip : ClipCatalogue::Get().All()) files.push_back(ClipCatalogue::FileOf(clip));
  return files;
}

void Engine::Handle(const platform::WindowEvent& event) {
  if (event.type == EventType::FocusLost || event.type == EventType::Quit) {
    LoseFocus();
  } else if (event.type == EventType::FocusGained) {
    _audio.SetSuspended(false);
    Host::OnFocusGained.Raise();
  } else {
    _input.push_back(event);
  }
}

// Waiting input goes first: a finger-down left in the queue would otherwise reach the UI in the
// next frame, after the touch was cancelled.
void Engine::LoseFocus() {
  DeliverInput();
  _ui.CancelTouch();
  _audio.SetSuspended(true);
  Host::OnLosingFocus.Raise();
  Host::OnFocusLost.Raise();
}

void Engine::RunFrame(Seconds elapsed, DateTime now) {
  Time::SetUtcNow(now);
  _time.BeginFrame(elapsed);
  DeliverInput();
  if (!Time::IsSuspended()) _scene.Update(Time::Delta());
  _routines.Update();
  _timers.Update();
  _tweens.Update();
  if (!Time::IsSuspended()) {
    _physics.Step(Time::Delta());
    _scene.AfterFrame(Time::Delta());
  }
  // Objects destroyed earlier in the frame stay in memory up to here, so pointers to them held by
  // the steps above still hold. Layout then sees only what is left.
  _scene.DeleteDestroyed();
  _ui.Arrange();
  _audio.Update();
}

void Engine::DeliverInput() {
  for (const platform::WindowEvent& event : _input) Deliver(event);
  _input.clear();
}

void Engine::Deliver(const platform::WindowEvent& event) {
  // Events count y from the top, the UI from the bottom: on a screen 1280 high, 100 becomes 1180.
  const Vec2 position{event.position.x, Screen::Size().y - event.position.y};
  switch (event.type) {
    case EventType::FingerDown: _ui.FingerDown(event.finger, position); break;
    case EventType::FingerMove: _ui.FingerMove(event.finger, position); break;
    case EventType::FingerUp: _ui.FingerUp(event.finger, position); break;
    case EventType::Wheel: _ui.Wheel(position, event.notches); break;
    case EventType::Text: _ui.Type(event.text); break;
    case EventType::Key:
      // The UI is offered the key even while time is suspended; only the signal is held back then.
      if (!_ui.PressKey(event.text) && !Time::IsSuspended()) Host::OnKey.Raise(event.text);
      break;
    default: break;
  }
}

void Engine::Draw(Renderer& renderer, const platform::View& view) {
  renderer.DrawFrame(view, [this](Painter& painter) { _ui.Draw(painter); });
}

}  // namespace cinder
