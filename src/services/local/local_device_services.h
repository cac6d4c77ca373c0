#pragma once

// What a phone would supply. The public fields choose between each service's answers.

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "services/review.h"
#include "services/social.h"
#include "services/vibration.h"

namespace cinder {

/// A social network with no screens of its own.
class LocalSocialSdk : public Component, public ISocialSdk {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { Instance = this; }

  bool IsInitialized() const override { return _initialized; }
  void Initialize(Life owner, std::function<void()> onComplete, std::function<void(bool)> onGameShown) override;
  void ActivateApp() override { _appActive = _initialized; }

  bool IsAppActive() const { return _appActive; }
  /// Acts as if one of the network's screens had covered the game, or left it.
  void SetGameShown(bool shown) const { _onGameShown.Raise(shown); }

  bool failsToStart = false;

 private:
  Signal<bool> _onGameShown;
  bool _initialized = false;
  bool _appActive = false;
};

/// A store that takes a moment over each step, and honours each leave to ask once.
class LocalStoreReview : public Component, public IStoreReview {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { Instance = this; }

  void RequestReviewFlow(Life owner, std::function<void(ReviewError, ReviewInfo)> onAnswer) override;
  void LaunchReviewFlow(Life owner, ReviewInfo info, std::function<void(ReviewError)> onFinished) override;

  int ReviewsShown() const { return _reviewsShown; }

  ReviewError requestError = ReviewError::None;
  ReviewError launchError = ReviewError::None;
  Seconds delay = 0.2F;

 private:
  int _lastId = 0;
  int _unusedId = 0;  // 0 for none
  int _reviewsShown = 0;
};

/// A motor that is started with the game, and never asked to shake.
class LocalVibration : public Component, public IVibration {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { Instance = this; }

  bool Initialize() override { return hasMotor; }

  bool hasMotor = true;
};

}  // namespace cinder
