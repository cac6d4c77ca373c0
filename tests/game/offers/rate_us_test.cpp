/*
 * Checks when the rating prompt comes up and which answer is reported. A won chapter alone does
 * not show it: the prompt appears on the next return to the lobby, so the helpers raise the event
 * first and then switch state. Answers are read back from the analytics reports, which are written
 * when the game loses focus.
 */
#include "game/core/global_events.h"
#include "game/offers/interstitial_manager.h"
#include "game/offers/offers_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;

class RateUsPrompt : public OffersTest {
 protected:
  void SetUp() override { Start(); }

  bool AsksOnReturningToTheLobby() {
    ReturnToLobby();
    return AwaitPopup("RateUs", 1);
  }
  bool AsksAfterAWonChapter() {
    GlobalEvents::RaiseSuccessChapterFinished(0);
    return AsksOnReturningToTheLobby();
  }
  /// Losing focus saves the answer and writes the reports out.
  std::vector<int64_t> ReportedRatings() {
    player->Blur();
    std::vector<int64_t> ratings;
    for (const Value& line : AnalyticsEvents()) {
      if (line["event"].AsString() == "rate_us") ratings.push_back(line["params"]["rate_result"].AsInteger());
    }
    return ratings;
  }
};

// Closing reports a 1. The two absences add up to 71 and then 73 hours, one on either side of the
// three days.
TEST_F(RateUsPrompt, ClosingItCountsAsNotMuchAndKeepsItAwayForThreeDays) {
  EXPECT_FALSE(AsksOnReturningToTheLobby());
  ASSERT_TRUE(AsksAfterAWonChapter());
  Use("RateUsPopup.closeButton");
  EXPECT_FALSE(AsksAfterAWonChapter());
  EXPECT_THAT(ReportedRatings(), ElementsAre(1));

  ComeBackAfter(TimeSpan::FromHours(71));
  EXPECT_FALSE(AsksAfterAWonChapter());
  ComeBackAfter(TimeSpan::FromHours(2));
  EXPECT_TRUE(AsksAfterAWonChapter());
}

TEST_F(RateUsPrompt, LoveOpensTheStoresReviewAndEndsTheAsking) {
  ASSERT_TRUE(AsksAfterAWonChapter());
  Use("RateUsPopup.loveItButton");
  player->Wait(3);
  EXPECT_TRUE(Logged("[InAppReview] Review flow shown successfully."));
  EXPECT_THAT(ReportedRatings(), ElementsAre(5));

  ComeBackAfter(TimeSpan::FromDays(30));
  EXPECT_FALSE(AsksAfterAWonChapter());
}

// Waiting a second past the cooldown makes the break due before the prompt opens. It must not
// cover the prompt, nor be lost: it follows once the answer is given.
TEST_F(RateUsPrompt, ACoffeeBreakThatIsDueWaitsForTheAnswer) {
  player->Wait(InterstitialManager::Instance->Cooldown() + 1);
  ASSERT_TRUE(AsksAfterAWonChapter());
  EXPECT_THAT(See().popups, ElementsAre("RateUs"));
  Use("RateUsPopup.notMuchButton");
  EXPECT_THAT(See().popups, ElementsAre("InterstitialCoffeeBreak"));
}

}  // namespace
}  // namespace cinder
