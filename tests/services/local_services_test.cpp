#include "platform/files.h"
#include "services/local/analytics_journal.h"
#include "services/local/local_device_services.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;

class LocalServices : public EngineTest {
 protected:
  std::string Journal(const std::string& file = "analytics.jsonl") const {
    // A file that does not exist reads as empty, so a test can check that nothing has been written
    // yet.
    return platform::ReadFile(dataFolder / file).value_or("");
  }

  Scope owner;
};

TEST_F(LocalServices, EventsWaitForAFlushOrTheLossOfFocus) {
  auto& journal = *Make(R"({"AnalyticsJournal": {}})").Get<AnalyticsJournal>();
  // The keys must keep the order given, z before a, and the line break must be escaped so that
  // each event stays on one line.
  journal.Add("first", Value::Map({{"z", 1}, {"a", "two\nlines"}}));
  EXPECT_EQ(Journal(), "");
  journal.Flush();
  journal.Add("second", Value::Map());
  player->Blur();
  EXPECT_EQ(Journal(), R"({"event":"first","params":{"z":1,"a":"two\nlines"}}
{"event":"second","params":{}}
)");
}

TEST_F(LocalServices, TheJournalStaysSmallAndKeepsTheNewestEvents) {
  auto& journal = *Make(R"({"AnalyticsJournal": {"bufferLimit": 100, "fileLimit": 500}})").Get<AnalyticsJournal>();
  // A line such as the one for 199 takes 28 bytes with its line break, so 200 events come to over
  // ten times the file limit and older ones must be dropped.
  for (int i = 0; i < 200; ++i) journal.Add(std::to_string(i), Value::Map());
  journal.Flush();
  EXPECT_LE(Journal().size(), 500);
  EXPECT_THAT(Journal("analytics.1.jsonl").size(), testing::AllOf(testing::Gt(300), testing::Le(500)));
  EXPECT_THAT(Journal(), testing::HasSubstr(R"("199")"));
}

TEST_F(LocalServices, EventsThatCouldNotBeWrittenGoOutWithTheNextFlush) {
  auto& journal = *Make(R"({"AnalyticsJournal": {}})").Get<AnalyticsJournal>();
  // A folder in the file's place makes the write fail. Once it is removed, the next flush must
  // still hold the event.
  ASSERT_TRUE(platform::CreateFolders(dataFolder / "analytics.jsonl"));
  journal.Add("kept", Value::Map());
  journal.Flush();
  EXPECT_TRUE(Logged("Analytics could not be written"));

  std::filesystem::remove(dataFolder / "analytics.jsonl");
  journal.Flush();
  EXPECT_THAT(Journal(), testing::HasSubstr("kept"));
}

TEST_F(LocalServices, TheSocialKitAnswersLaterWhetherOrNotItStarted) {
  for (const bool fails : {false, true}) {
    Make(R"({"LocalSocialSdk": {}})").Get<LocalSocialSdk>()->failsToStart = fails;
    std::vector<bool> answers;
    // The callback asks for the state when it runs, so a failed start shows as a single false and
    // not as silence.
    ISocialSdk::Instance->Initialize(owner, [&] { answers.push_back(ISocialSdk::Instance->IsInitialized()); }, {});
    EXPECT_TRUE(answers.empty());
    player->Wait(0.1F);
    EXPECT_THAT(answers, ElementsAre(!fails));
  }
}

TEST_F(LocalServices, TheStoreShowsOneReviewForEachRequestThatItGranted) {
  auto& store = *Make(R"({"LocalStoreReview": {}})").Get<LocalStoreReview>();
  std::vector<ReviewError> answers;
  const auto note = [&](ReviewError error) { answers.push_back(error); };
  // Launches twice with the same info. A granted request gives None, then None and LaunchFailed,
  // as the first launch uses the grant up. A refused one gives its own error, then LaunchFailed
  // twice.
  const auto launchTwice = [&](ReviewError error, ReviewInfo info) {
    note(error);
    store.LaunchReviewFlow(owner, info, note);
    store.LaunchReviewFlow(owner, info, note);
  };
  store.RequestReviewFlow(owner, launchTwice);
  player->Wait(1);
  store.requestError = ReviewError::StoreNotFound;
  store.RequestReviewFlow(owner, launchTwice);
  player->Wait(1);

  using enum ReviewError;
  EXPECT_THAT(answers, ElementsAre(None, None, LaunchFailed, StoreNotFound, LaunchFailed, LaunchFailed));
  EXPECT_EQ(store.ReviewsShown(), 1);
}

}  // namespace
}  // namespace cinder
