/*
 * Runs WebProbe against a server on the same machine and checks its verdict for answers, silence
 * and unreachable addresses. A probe makes progress when it is polled, so the tests call Poll
 * until it is no longer Pending; a finished probe keeps giving its result.
 */
#include "platform/web_probe.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace cinder::platform {
namespace {

using Result = WebProbe::Result;

// Needs a probe that ends by itself, through failure or its time limit, since nothing here answers
// the request. The short sleep keeps the wait from using up a processor.
Result Outcome(WebProbe& probe) {
  while (probe.Poll() == Result::Pending) usleep(1000);
  return probe.Poll();
}

TEST(WebProbe, AsksForTheHeadAndJudgesByTheStatus) {
  for (const auto& [status, expected] : {std::pair{"200 OK", Result::Reached},
                                         {"404 Not Found", Result::Failed},
                                         {"503 Service Unavailable", Result::Failed}}) {
    LoopbackServer server;
    WebProbe probe(server.Url(), 30);
    while (probe.Poll() == Result::Pending) server.Answer(status);
    EXPECT_EQ(probe.Poll(), expected) << status;
    EXPECT_TRUE(server.Request().starts_with("HEAD / ")) << server.Request();
  }
}

TEST(WebProbe, AServerThatHangsHoldsUpNoPollAndFailsInTheEnd) {
  const LoopbackServer server;
  WebProbe patient(server.Url(), 600);
  // The server never answers, and still each poll must return with Pending. The limit of 600 is
  // far too long to run out during the loop.
  for (int poll = 0; poll < 100; ++poll) ASSERT_EQ(patient.Poll(), Result::Pending);

  WebProbe hasty(server.Url(), 0.05F);
  EXPECT_EQ(Outcome(hasty), Result::Failed);
}

TEST(WebProbe, FailsWhereNoWebServerIs) {
  // The temporary server is gone at the end of this statement, so its address points to a port
  // where nobody listens.
  const std::string closedPort = LoopbackServer().Url();
  for (const std::string& url : {closedPort, std::string(), std::string("file:///dev/null")}) {
    WebProbe probe(url, 30);
    EXPECT_EQ(Outcome(probe), Result::Failed) << url;
  }
}

}  // namespace
}  // namespace cinder::platform
