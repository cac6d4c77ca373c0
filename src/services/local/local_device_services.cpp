/*
 * Simulates a social network, a store review and a vibration motor, with outcomes chosen by
 * fields. Callers get their answers through later callbacks.
 */
#include "services/local/local_device_services.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/time/timer.h"

namespace cinder {

void LocalSocialSdk::Describe(Fields& fields) { fields("failsToStart", failsToStart); }

void LocalSocialSdk::Initialize(Life owner, std::function<void()> onComplete, std::function<void(bool)> onGameShown) {
  if (onGameShown) _onGameShown.Subscribe(owner, std::move(onGameShown));
  // Bound to this service and not to the owner, so _initialized is updated even if the caller has
  // gone; the owner is checked separately.
  OnNextFrame(this, [this, owner, onComplete = std::move(onComplete)] {
    _initialized = !failsToStart;
    if (owner.IsAlive() && onComplete) onComplete();
  });
}

void LocalStoreReview::Describe(Fields& fields) {
  fields("requestError", requestError);
  fields("launchError", launchError);
  fields("delay", delay);
}

void LocalStoreReview::RequestReviewFlow(Life owner, std::function<void(ReviewError, ReviewInfo)> onAnswer) {
  // Each request replaces the unused id of the one before, and a failed request withdraws it by
  // storing 0.
  _unusedId = requestError == ReviewError::None ? ++_lastId : 0;
  After(
      owner, delay, [onAnswer = std::move(onAnswer), error = requestError, id = _unusedId] { onAnswer(error, {id}); },
      Clock::Unscaled);
}

void LocalStoreReview::LaunchReviewFlow(Life owner, ReviewInfo info, std::function<void(ReviewError)> onFinished) {
  // An id of 0 is refused without touching the pending one; any other id uses it up, matching or
  // not. Launching id 1 twice succeeds once, then compares 1 with 0 and gives LaunchFailed.
  const bool allowed = info.id != 0 && info.id == std::exchange(_unusedId, 0);
  const ReviewError error = allowed ? launchError : ReviewError::LaunchFailed;
  // Counted at launch, before the delay, whether or not the owner lives to hear the answer.
  if (error == ReviewError::None) ++_reviewsShown;
  After(
      owner, delay, [onFinished = std::move(onFinished), error] { onFinished(error); }, Clock::Unscaled);
}

void LocalVibration::Describe(Fields& fields) { fields("hasMotor", hasMotor); }

}  // namespace cinder
