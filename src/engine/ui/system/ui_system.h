#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/safe_list.h"
#include "engine/base/signal.h"
#include "engine/ui/system/display_list.h"
#include "engine/ui/system/pointer_router.h"

namespace cinder {

class InputField;

/// Lays out and draws the canvases, and hands the finger and the keyboard to UI and world. Needs the `Screen`, and must
/// outlive the scene's objects. All points and rectangles are screen pixels, y up.
class UiSystem : public Current<UiSystem> {
 public:
  struct VisibleText {
    std::string text;  // without tags
    Rect rect;
  };
  struct VisibleControl {
    Component* component = nullptr;
    Rect rect;
    bool usable = false;  // it is interactable, and a touch at the middle of `rect` would reach it
  };

  /// A finger went down, anywhere; raised before any handler hears of it.
  Signal<> OnAnyPress;

  UiSystem();

  // Input.
  void FingerDown(int64_t finger, Vec2 position);
  void FingerMove(int64_t finger, Vec2 position) { _router.Move(finger, position); }
  void FingerUp(int64_t finger, Vec2 position) { _router.Up(finger, position); }
  /// For when focus is lost: releases the finger, with no click and no drop.
  void CancelTouch() { _router.Cancel(); }
  /// For a moment, a finger that comes down where the last one did touches nothing.
  void IgnoreSecondTap();
  void Wheel(Vec2 position, float notches);
  void Type(std::string_view text);
  /// True if an input field has the keyboard, and the key is therefore no one else's.
  bool PressKey(std::string_view key);

  /// Fits the canvases to the screen and runs the layouts. Once a frame, after all that moves things.
  void Arrange();
  /// The painter works in screen pixels.
  void Draw(Painter& painter);

  // For looking at the screen without eyes.
  Hit HitAt(Vec2 position, const Object* ignored = nullptr);
  std::vector<VisibleText> VisibleTexts();
  std::vector<VisibleControl> VisibleControls();

  // For the components of this room.
  void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
  void Add(Arranger& arranger) { _arrangers.Add(arranger); }
  void Remove(Arranger& arranger) { _arrangers.Remove(arranger); }
  void Focus(InputField* field);

 private:
  bool IsSecondTap(Vec2 position) const;

  std::vector<Canvas*> _canvases;
  SafeList<Arranger> _arrangers;
  DisplayList _displayList;
  PointerRouter _router;
  Ref<InputField> _focus;
  Vec2 _fittedScreen{0};
  Vec2 _lastPress{0};
  double _secondTapUntil = 0;  // seconds on the device's clock
};

}  // namespace cinder
