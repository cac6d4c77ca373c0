#pragma once

#include "engine/scene/single_instance.h"
#include "services/review.h"

namespace cinder {

/// Runs the store's review flow, one at a time.
class InAppReviewManager : public Component, public SingleInstance<InAppReviewManager> {
 public:
  void OnCreate() override { static_cast<void>(ClaimInstance()); }
  void RequestReview();

 private:
  void HandleAnswer(ReviewError error, ReviewInfo info);
  void HandleFinished(ReviewError error);

  bool _isRequesting = false;
};

}  // namespace cinder
