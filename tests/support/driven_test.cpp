/*
 * Sends the log into two lists for the length of a test, starts and drops the driver that runs the
 * game, and at the end fails the test if an error line is left unclaimed.
 */
#include "support/driven_test.h"

#include "engine/content/json.h"

namespace cinder {

DrivenTest::DrivenTest() {
  options.host.dataFolder = dataFolder.Path();
  _sinkBefore = Log::Redirect([this](Severity severity, std::string_view line) {
    _lines.emplace_back(line);
    if (severity == Severity::Error) _errors.emplace_back(line);
  });
}

DrivenTest::~DrivenTest() {
  // The game goes first, while the sink still points here, so that errors logged by its teardown
  // count too.
  player.reset();
  Log::Redirect(std::move(_sinkBefore));
  EXPECT_THAT(_errors, testing::IsEmpty()) << "error lines were logged";
}

void DrivenTest::Launch() {
  Kill();
  player.emplace(options);
}

void DrivenTest::Kill() {
  if (player) options.now = player->Now();
  player.reset();
}

bool DrivenTest::Logged(std::string_view part) const {
  return std::ranges::any_of(_lines, [part](const std::string& line) { return line.find(part) != std::string::npos; });
}

Object& DrivenTest::Make(std::string_view idOrJson, Object* parent) {
  // A brace anywhere marks a definition; an id has none.
  const Value reference = idOrJson.find('{') != std::string_view::npos ? ParseJson(idOrJson, "test") : Value(idOrJson);
  return Instantiate(Content::Get().LoadTemplate(reference), parent);
}

}  // namespace cinder
