/*
 * Plays the game as a player would: look at the screen, let time run, tap. `Await` is the loop
 * beneath the other waits, and the save helpers work on the file on disk.
 */
#include "support/play_test.h"

#include <sstream>

#include "engine/content/json.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/items/progression/equipment_progression_system.h"
#include "platform/files.h"

namespace cinder {

void PlayTest::Start() {
  Launch();
  ASSERT_TRUE(Await([](const Look& look) { return look.state.has_value(); }, 2)) << "the game did not boot";
  player->Frame();
}

void PlayTest::Restart() {
  // Must come before `Start`, whose launch would otherwise kill the running game without a last
  // save.
  player->Quit();
  Start();
}

void PlayTest::Use(std::string_view controlName, Seconds limit) {
  if (Await([controlName](const Look& look) { return look.CanUse(controlName); }, limit)) {
    player->Tap(controlName);
  } else {
    ADD_FAILURE() << controlName << " is not usable on " << ToJson(ToValue(See()));
  }
}

bool PlayTest::Await(const std::function<bool(const Look&)>& wanted, Seconds limit) {
  constexpr Seconds Glance = 0.1F;
  // The screen is looked at before any waiting, so a limit of 0 still gives one look. A limit of 2
  // seconds gives 20 waits and 21 looks.
  for (int glances = RoundToInt(limit / Glance); !wanted(See()); --glances) {
    if (glances <= 0) return false;
    player->Wait(Glance);
  }
  return true;
}

bool PlayTest::AwaitPopup(std::string_view name, Seconds limit) {
  return Await([name](const Look& look) { return look.HasPopup(name); }, limit);
}

void PlayTest::WatchAdvert() {
  // The advert must first be seen to come; otherwise the next wait could succeed before it has
  // even appeared.
  ASSERT_TRUE(Await([](const Look& look) { return look.advert; }, 1));
  ASSERT_TRUE(Await([](const Look& look) { return !look.advert; }, 5));
}

int PlayTest::Balance(CurrencyType currency) { return CurrenciesController::Instance->GetAmount(currency); }

EquipmentProgressionSystem& PlayTest::EquipmentSystem() {
  return Content::Load<EquipmentProgressionSystem>("items/equipment/progression");
}

void PlayTest::PutInSave(std::string_view key, std::string_view json) { Save().Put(key, ParseJson(json)).Write(); }

std::vector<Value> PlayTest::AnalyticsEvents() const {
  std::vector<Value> events;
  // A file that cannot be read counts as empty, which gives no events.
  std::istringstream lines(platform::ReadFile(dataFolder.Path() + "/analytics.jsonl").value_or(""));
  for (std::string line; std::getline(lines, line);) events.push_back(ParseJson(line));
  return events;
}

}  // namespace cinder
