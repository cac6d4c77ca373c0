/*
 * Plays the game at random and checks it as it goes. Each `Act` takes one look at the screen,
 * checks that look, and then rolls for a tap, a drag, a fumble, a wait or a departure. All rolls
 * come from the one `_dice`, so a change in the number or order of draws changes everything that
 * follows for a seed. `ProveThereIsAWayOn` then hands the same running game to a `Bot`, which has
 * to bring it back to the lobby.
 */
#include "soak/monkey.h"

#include "bot/bot.h"
#include "engine/content/json.h"

namespace cinder {
namespace {

std::vector<Look::Control> UsableControls(const Look& look) {
  std::vector<Look::Control> usable = look.controls;
  std::erase_if(usable, [](const Look::Control& control) { return !control.usable; });
  return usable;
}

/// Nothing is open that asks for an answer, and no advert is playing.
bool IsClear(const Look& look) {
  // The tutorial popup is passed over in a raid alone; anywhere else it counts as a question, and
  // has to be tapped away.
  const auto asksNothing = [&look](const std::string& popup) {
    return popup == "BossHealth" || (popup == "YourTutorialPopup" && look.state == "RaidState");
  };
  return look.state && !look.advert && std::ranges::all_of(look.popups, asksNothing);
}

}  // namespace

SoakFailure::SoakFailure(std::string_view what, const Look& look)
    : std::runtime_error(fmt::format("{}, at {}", what, ToJson(ToValue(look)))) {}

Monkey::Monkey(const Driver::Options& options) : _options(options), _dice(options.seed) { Launch(); }

// The old game's clock is read before the game is destroyed, so that time moved by `Leave` carries
// over into the next launch. The old driver is gone before the new one opens the same folder. Each
// launch gets a fresh seed, drawn from `_dice`, so it differs from the last and yet can be
// repeated.
void Monkey::Launch() {
  if (_driver) _options.now = _driver->Now();
  _driver.reset();
  _options.seed = _dice.Next();
  _driver.emplace(_options);
}

void Monkey::Act() {
  const Look look = _driver->TakeLook();
  Check(look);
  // The bounds give taps about 40%, drags 28%, fumbles 12%, waits 17.5% and leaving 2.5%; a roll
  // of 700 is past 680 but below 800, and fumbles.
  const int roll = _dice.Range(0, 1000);
  if (roll < 400) {
    TapAControl(look);
  } else if (roll < 680) {
    DragSomething(look);
  } else if (roll < 800) {
    Fumble();
  } else if (roll < 975) {
    _driver->Wait(_dice.Range(0.F, look.phase == "Level" ? 4.F : 1.F));
  } else {
    Leave();
  }
}

void Monkey::Check(const Look& look) {
  if (look.timeScale == 0 && look.popups.empty()) throw SoakFailure("the game is paused with no popup", look);
  if (!look.wallet) return;
  for (const auto& [currency, balance] : *look.wallet) {
    if (balance < 0) throw SoakFailure(currency + " is negative", look);
  }
}

void Monkey::TapAControl(const Look& look) {
  const std::vector<Look::Control> usable = UsableControls(look);
  if (usable.empty()) return _driver->Wait(0.3F);
  const Look::Control& control = _dice.Pick(usable);
  // Left to itself, it would be out of every garage and every raid before anything had happened there.
  const bool leaves = control.name.ends_with("attackButton") || control.name.ends_with("exitButton");
  if (leaves && _dice.Chance(0.6F)) return;
  // Both taps of a double one use the place from the same look, so the second may land on whatever
  // the first has opened.
  for (int taps = _dice.Chance(0.1F) ? 2 : 1; taps > 0; --taps) _driver->Tap(CentreOf(control.rect));
}

void Monkey::DragSomething(const Look& look) {
  if (look.phase == "Garage" && !look.items.empty() && !look.cells.empty()) {
    const PixelPoint grab = _dice.Pick(look.items).grab;
    const Look::Cell* cell = &_dice.Pick(look.cells);
    // Locked cells are made rare, not ruled out: with half the grid locked, all five draws are
    // locked one time in 32.
    for (int tries = 0; cell->locked && tries < 4; ++tries) cell = &_dice.Pick(look.cells);
    _driver->Drag({grab[0], grab[1]}, _dice.Chance(0.1F) ? Anywhere() : CentreOf(cell->rect));
  } else if (!look.controls.empty()) {
    const Vec2 from = CentreOf(_dice.Pick(look.controls).rect);
    _driver->Drag(from, _dice.Chance(0.5F) ? Anywhere() : CentreOf(_dice.Pick(look.controls).rect));
  }
}

// A press is not paired with a release, so a finger can stay down through later actions until a
// fumble lets go of both.
void Monkey::Fumble() {
  const int finger = _dice.Range(0, 2);
  switch (_dice.Range(0, 7)) {
    case 0: _driver->Press(Anywhere(), finger); break;
    case 1: _driver->Move(Anywhere(), finger); break;
    case 2: _driver->Wheel(Anywhere(), _dice.Range(-9.F, 9.F)); break;
    case 3: _driver->Key("V"); break;
    case 4: _driver->Tap(Anywhere()); break;
    default: _driver->Release(0); _driver->Release(1);
  }
}

void Monkey::Leave() {
  const int roll = _dice.Range(0, 25);
  if (roll < 14) return _driver->Blur();
  if (roll < 22) return _driver->MoveClock(TimeSpan::FromHours(_dice.Range(-12.F, 40.F)));
  // Only this roll quits first; the higher ones relaunch without `Quit`.
  if (roll == 22) _driver->Quit();
  Launch();
}

Vec2 Monkey::Anywhere() {
  const float x = _dice.Value();
  return Vec2{x, _dice.Value()} * Screen::Size();
}

void Monkey::ProveThereIsAWayOn() {
  constexpr int MostTaps = 400;
  _driver->Blur();
  for (int taps = 0; !IsClear(_driver->TakeLook()); ++taps) {
    // Every try counts, even one where `TapAControl` holds back, and each waits 0.5 seconds, so
    // the limit is at least 200 seconds of waiting.
    if (taps == MostTaps) throw SoakFailure("no way out of the popups", _driver->TakeLook());
    TapAControl(_driver->TakeLook());
    _driver->Wait(0.5F);
  }
  Bot bot(*_driver, PlayStyle::Careful, _dice.Next());
  const bool isRaiding = _driver->TakeLook().state == "RaidState";
  const auto isInLobby = [](const Look& look) { return look.state != "RaidState" && !UsableControls(look).empty(); };
  // A raid that is already ending may reach the lobby unaided, so one is played only if the short
  // wait fails.
  if (isRaiding && !bot.Await(isInLobby, 3)) bot.PlayRaid();
  // A grid of nothing but healers can hold a boss off for ever, and then leaving is the way on.
  if (_driver->TakeLook().phase == "Level" && _driver->Tap("RaidUIHandler.pauseButton"))
    bot.Use("PausePopup.exitButton");
  if (!bot.Await(isInLobby)) throw SoakFailure("no way on", _driver->TakeLook());
}

}  // namespace cinder
