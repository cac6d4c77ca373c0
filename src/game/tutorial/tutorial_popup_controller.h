#pragma once

#include <string_view>
#include <vector>

#include "game/core/popups/popup.h"
#include "game/tutorial/stage_display.h"

namespace cinder {

class DimMask;
class HolePunchRaycastFilter;
class Image;
class Label;
class Template;
class TutorialHand;
struct Sprite;

/// The overlay of a tutorial stage: the sergeant's message, a mask with holes over the controls to use, and the hand.
/// It closes after a delay or from outside, never at a tap.
class TutorialPopupController : public IPopup {
 public:
  /// Raised once by `Close`, after `OnClose`.
  Signal<> OnPopupClosed;
  /// Asked as the message is placed: what on screen it must leave in sight, as rects in canvas units. Where it would
  /// cover any of them, or a control that the lesson points at, it moves up or down to the nearest place that does not.
  static inline Signal<std::vector<Rect>&> WhatToKeepInSight;

  void Describe(Fields& fields) override;
  void OnAfterFrame(Seconds deltaTime) override;

  // Both before it is shown.
  void SetText(std::string_view message, const Sprite* portrait, std::string_view portraitName);
  void SetDisplay(StageDisplay display);

  void Activate() override;
  /// Harmless twice.
  void Close();
  void CloseExternally() { Close(); }

 private:
  struct Hole {
    Ref<Object> rect;
    Ref<Object> target;
  };

  void SetMaskMode(MaskMode mode);
  void ConfigureHoles();
  void FitHoles();
  void ApplyPopupPosition();
  /// How far the message must move from where it stands so as to cover nothing that must stay in sight.
  float ClearingShift() const;
  void PlayTextAnimation();
  void StartHand();

  Ref<DimMask> _mask;
  Ref<HolePunchRaycastFilter> _filter;
  const Template* _holeRectPrefab = nullptr;
  Ref<Label> _message;
  Ref<Image> _portrait;
  Ref<Label> _portraitName;
  Ref<Object> _rootRect;  // the message panel
  Ref<Object> _speech;    // the portrait and the bubble within it, which must not cover what the lesson is about
  Ref<TutorialHand> _hand;
  Seconds _textAnimDuration = 2;  // for the whole message, however long

  StageDisplay _display;
  std::vector<Hole> _holes;
};

}  // namespace cinder
