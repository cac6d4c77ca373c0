#pragma once

#include <functional>

#include "game/core/save/save_controller.h"

namespace cinder {

class RateUsPopup;

/// What the player has answered so far.
struct RateUsSaveData {
  bool canShow = true;
  bool loveIt = false;
  DateTime PinaltyTime;  // local; after "not much", the prompt stays away until a start later than this

  void Describe(Fields& fields);
};

/// Asks whether the player likes the game: in the lobby after a won chapter, and from the settings.
class RateUs : public Component, public SingleInstance<RateUs>, public ISaveable {
 public:
  static constexpr std::string_view SaveKey = "RateUs.Data";
  static constexpr int PenaltyMinutes = 4320;

  /// The question is on screen.
  static bool IsShow() { return Instance && Instance->_popup.IsAlive(); }

  void Initialise();

  /// True if the prompt opened; only then does `onDismissed` run, when it closes.
  bool TryShowIfPending(std::function<void()> onDismissed);
  /// Asks whatever was answered before.
  void TryShowFromSettings(std::function<void()> onDismissed) { Show(std::move(onDismissed)); }
  bool LoveIt() const { return _record.loveIt; }

  void SaveData() override;
  void LoadData() override;

 private:
  bool Show(std::function<void()> onDismissed);
  void OnClickNotMuch();
  void OnClickLoveIt();

  RateUsSaveData _record;
  bool _pendingAfterChapter = false;
  Ref<RateUsPopup> _popup;
};

}  // namespace cinder
