/*
 * Asks the store for a review and, once the answer arrives, launches the review flow with it. The
 * two steps are chained by callbacks, and one flag spans both, so a request made in between is
 * dropped.
 */
#include "game/offers/in_app_review_manager.h"

#include "game/core/game_logger.h"

namespace cinder {

void InAppReviewManager::RequestReview() {
  // The exchange tests and sets the flag at once; every ending, failed or not, must clear it, or
  // no later request would get through.
  if (std::exchange(_isRequesting, true)) return;
  IStoreReview::Instance->RequestReviewFlow(this,
                                            [this](ReviewError error, ReviewInfo info) { HandleAnswer(error, info); });
}

void InAppReviewManager::HandleAnswer(ReviewError error, ReviewInfo info) {
  if (error != ReviewError::None) {
    GameLogger::LogWarning("[InAppReview] Request failed: {}", error);
    _isRequesting = false;
    return;
  }
  IStoreReview::Instance->LaunchReviewFlow(this, info, [this](ReviewError result) { HandleFinished(result); });
}

void InAppReviewManager::HandleFinished(ReviewError error) {
  if (error != ReviewError::None) {
    GameLogger::LogWarning("[InAppReview] Launch failed: {}", error);
  } else {
    GameLogger::Log("[InAppReview] Review flow shown successfully.");
  }
  _isRequesting = false;
}

}  // namespace cinder
