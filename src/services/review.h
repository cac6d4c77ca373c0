#pragma once

#include <functional>

#include "engine/base/named_enum.h"
#include "services/service.h"

namespace cinder {

NAMED_ENUM(ReviewError, None, StoreNotFound, RequestFailed, LaunchFailed);

/// The store's leave to ask for one review.
struct ReviewInfo {
  int id = 0;
};

/// The store's in-app review. Each call answers in a later frame, unless `owner` is gone by then.
class IStoreReview : public Service<IStoreReview> {
 public:
  virtual void RequestReviewFlow(Life owner, std::function<void(ReviewError, ReviewInfo)> onAnswer) = 0;
  virtual void LaunchReviewFlow(Life owner, ReviewInfo info, std::function<void(ReviewError)> onFinished) = 0;
};

}  // namespace cinder
