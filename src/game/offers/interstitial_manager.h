#pragma once

#include <functional>

#include "engine/scene/single_instance.h"

namespace cinder {

/// Decides whether an interstitial may be shown now. It never comes abruptly, but inside a coffee break that pays.
class InterstitialManager : public Component, public SingleInstance<InterstitialManager> {
 public:
  void Describe(Fields& fields) override;
  void Initialize();

  /// `onFinished` runs exactly once: when the break is over, or at once if there is none.
  void TryShow(std::function<void()> onFinished = {});
  /// No break for a whole cooldown from now.
  void ResetTimer();
  /// The least time between two breaks, and from the start to the first.
  Seconds Cooldown() const { return cooldownSeconds; }

 private:
  bool IsBreakDue() const;
  void HandleClaimed();

  Seconds cooldownSeconds = 60;  // unscaled
  int coffeeBreakReward = 50;    // coins

  double _nextTime = 0;  // on the unscaled clock
  int _shownCount = 0;   // breaks claimed in this run
};

}  // namespace cinder
