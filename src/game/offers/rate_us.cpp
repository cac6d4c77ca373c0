/*
 * Asks the player for a rating after a finished chapter, and remembers the answer. A finished
 * chapter only sets a flag; the popup opens when TryShowIfPending is called and the saved record
 * allows it. A negative answer blocks the question for the penalty time, a positive one for good,
 * and both are saved and reported.
 */
#include "game/offers/rate_us.h"

#include "engine/time/time.h"
#include "game/core/global_events.h"
#include "game/core/popups/ui_factory.h"
#include "game/offers/in_app_review_manager.h"
#include "game/offers/popups/rate_us_popup.h"
#include "publisher/analytics/analytics_manager.h"

namespace cinder {
namespace {

constexpr TimeSpan Penalty = TimeSpan::FromMinutes(RateUs::PenaltyMinutes);

void ReportRating(int stars) {
  KestruneAnalytics::AnalyticsManager::CustomEvent("rate_us", Value::Map({{"rate_result", stars}}), false);
}

}  // namespace

void RateUsSaveData::Describe(Fields& fields) {
  fields("canShow", canShow);
  fields("loveIt", loveIt);
  fields("PinaltyTime", PinaltyTime);
}

void RateUs::Initialise() {
  if (!ClaimInstance()) return;
  LoadData();
  GlobalEvents::OnSuccessChapterFinished.Subscribe(this, [this](int) { _pendingAfterChapter = true; });
  SaveController::Instance->RegisterSaveable(this);
}

bool RateUs::TryShowIfPending(std::function<void()> onDismissed) {
  // Show runs only if both flags allow it. If no popup opens, the pending flag stays set for a
  // later call, and the caller must go on by itself, as onDismissed will not run.
  if (!_pendingAfterChapter || !_record.canShow || !Show(std::move(onDismissed))) return false;
  _pendingAfterChapter = false;
  return true;
}

void RateUs::SaveData() { SaveController::Instance->SaveData(SaveKey, _record); }

void RateUs::LoadData() {
  const DateTime now = Time::LocalNow();
  // Without a record the penalty ends now, and since the test below accepts equality, a new player
  // can be asked at once.
  _record = SaveController::Instance->LoadData(SaveKey, RateUsSaveData{.PinaltyTime = now});
  // If the clock was set back, the stored end could lie far ahead; this limits the wait to one
  // penalty from now.
  _record.PinaltyTime = std::min(_record.PinaltyTime, now + Penalty);
  // The stored canShow is overwritten here. After a negative answer it stays false until the
  // record is loaded again, even if the penalty runs out sooner.
  _record.canShow = !_record.loveIt && _record.PinaltyTime <= now;
}

bool RateUs::Show(std::function<void()> onDismissed) {
  const auto setUp = [&](RateUsPopup& popup) {
    _popup = popup;
    popup.Initialize([this] { OnClickNotMuch(); }, [this] { OnClickLoveIt(); });
    if (onDismissed) popup.OnClose.Subscribe(this, [onDismissed](IPopup&) { onDismissed(); });
  };
  return UIFactory::Instance->CreatePopup<RateUsPopup>(PopupsName::RateUs, CanvasParentName::DEFAULT, setUp) != nullptr;
}

void RateUs::OnClickNotMuch() {
  _record.canShow = false;
  _record.PinaltyTime = Time::LocalNow() + Penalty;
  SaveData();
  ReportRating(1);
}

void RateUs::OnClickLoveIt() {
  _record.canShow = false;
  _record.loveIt = true;
  // Saved before the review is requested, so a failed review does not bring the question back.
  SaveData();
  if (InAppReviewManager::Instance) {
    InAppReviewManager::Instance->RequestReview();
  } else {
    GameLogger::LogWarning("[RateUs] InAppReviewManager.Instance is null!");
  }
  ReportRating(5);
}

}  // namespace cinder
