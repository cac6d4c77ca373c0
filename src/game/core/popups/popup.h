#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/object.h"
#include "game/core/popups/popups_name.h"

namespace cinder {

class Button;

/// The base of every popup. `UIFactory` opens it; `DestroyPopup` closes it.
class IPopup : public Component {
 public:
  /// Raised once, just before the popup's object is destroyed.
  Signal<IPopup&> OnClose;

  void Describe(Fields& fields) override;

  /// Called when the popup is first shown, and again when the one that hid it closes. Pops `panel` in, if it is set.
  virtual void Activate();
  /// Lets the game run on, raises `OnClose` and destroys the object. Harmless twice.
  void DestroyPopup();

  Object& PopupObject() const { return GetObject(); }
  /// The kind it was opened as.
  PopupsName PopupName() const { return _popupName; }
  bool IsClosed() const { return _closed; }

 protected:
  /// Runs first when the popup closes, however that comes about.
  virtual void OnClosing() {}
  /// Makes the button click and close the popup.
  void CloseOn(Button& button);

  /// Holds the time scale at 0 until `ResumeGame` or the close. The game runs on when no popup holds it.
  void PauseGame();
  void ResumeGame();

 private:
  friend class UIFactory;

  static inline std::vector<Ref<IPopup>> _pausing;

  Ref<Object> panel;

  PopupsName _popupName{};
  bool _closed = false;
};

}  // namespace cinder
