/*
 * Turns one line of text into calls on the driver and answers with a map that says in `ok` how it
 * went. `Run` wraps the line in a reader, `Dispatch` picks a branch by the first word, and a
 * `Refusal` thrown at any depth comes back to `Run` as an error answer. Branches read their
 * arguments before they call the driver, so a line that a reader refuses has not touched the game.
 */
#include "playtest/commands.h"

#include <sstream>

namespace cinder {
namespace {

// Not a `std::exception`, so only the handler in `Run` takes it; one that got past would not be
// caught in `main` either.
struct Refusal {
  std::string reason;
};

Value SpreadValue(const Driver::Spread& spread) {
  return Value::Map({{"median", spread.median}, {"p99", spread.p99}, {"worst", spread.worst}});
}

}  // namespace

/// The words after a command. Each reader throws `Refusal` if it does not find what it wants.
class Commands::Arguments {
 public:
  explicit Arguments(const std::string& line) : _words(line) {}

  std::string Word() {
    std::string word;
    // A blank line ends up here too, since `Run` asks for the command with the same call, and so
    // gets an error answer.
    if (!(_words >> word)) throw Refusal{"something is missing"};
    return word;
  }

  std::string Rest() {
    std::string rest;
    // `std::ws` drops the gap after the command, while spaces further on are kept: "type  two
    // words" gives "two words". With nothing but blanks left, `getline` fails and the line is
    // refused.
    if (!std::getline(_words >> std::ws, rest)) throw Refusal{"something is missing"};
    return rest;
  }

  /// Exactly `Count` numbers, which end the line.
  template <size_t Count>
  std::array<double, Count> Numbers(double least = -1e6, double most = 1e6) {
    std::array<double, Count> numbers{};
    for (double& number : numbers) {
      // The read is tested before the bounds, and both bounds are allowed values: with a least of
      // 1, "1" passes and "0" is refused.
      if (!(_words >> number) || number < least || number > most) {
        throw Refusal{fmt::format("expected {} number(s) from {} to {}", Count, least, most)};
      }
    }
    End();
    return numbers;
  }

  Vec2 Point() {
    const auto [x, y] = Numbers<2>();
    return {x, y};
  }

  void End() {
    if (std::string extra; _words >> extra) throw Refusal{fmt::format("unexpected \"{}\"", extra)};
  }

 private:
  std::istringstream _words;
};

Value Commands::Run(const std::string& line) {
  try {
    Arguments arguments(line);
    const Value details = Dispatch(arguments.Word(), arguments);
    Value answer = Value::Map({{"ok", true}});
    for (const Value::Member& member : details.AsMap()) answer.Set(member.key, member.value);
    return answer;
  } catch (const Refusal& refusal) {
    // Exceptions other than these two kinds leave `Run` and end the program through `main`.
    return Value::Map({{"ok", false}, {"error", refusal.reason}});
  } catch (const platform::DisplayError& error) {
    return Value::Map({{"ok", false}, {"error", error.what()}});
  }
}

Value Commands::Dispatch(const std::string& command, Arguments& arguments) {
  constexpr double FurthestClockMove = 3e11;  // seconds; more than the calendar holds
  // These take no arguments, and the check comes before they act: "quit now" is refused and the
  // game goes on.
  if (command == "look" || command == "release" || command == "blur" || command == "quit") arguments.End();
  if (command == "look") {
    return ToValue(_driver.TakeLook(/*withWorldTexts=*/true));
  }
  if (command == "time") {
    // At least one frame; the cast cuts off a fraction, so "time 2.9" runs two.
    const Driver::Timing timing = _driver.TimeFrames(static_cast<int>(arguments.Numbers<1>(1)[0]));
    return Value::Map({{"logicMs", SpreadValue(timing.logicMs)},
                       {"drawMs", SpreadValue(timing.drawMs)},
                       {"drawCalls", timing.drawCalls}});
  }

  if (command == "wait") {
    _driver.Wait(static_cast<Seconds>(arguments.Numbers<1>(0)[0]));
  } else if (command == "tap") {
    _driver.Tap(arguments.Point());
  } else if (command == "use") {
    if (!_driver.Tap(arguments.Word())) throw Refusal{"no usable control has that name"};
  } else if (command == "drag") {
    const auto [x1, y1, x2, y2] = arguments.Numbers<4>();
    _driver.Drag({x1, y1}, {x2, y2});
  } else if (command == "press") {
    _driver.Press(arguments.Point());
  } else if (command == "move") {
    _driver.Move(arguments.Point());
  } else if (command == "release") {
    _driver.Release();
  } else if (command == "key") {
    const std::optional<std::string> key = platform::KeyNamed(arguments.Rest());
    if (!key) throw Refusal{"no key has that name"};
    _driver.Key(*key);
  } else if (command == "type") {
    _driver.Type(arguments.Rest());
  } else if (command == "blur") {
    _driver.Blur();
  } else if (command == "clock") {
    // A negative number moves the clock back. The bounds are given because the default million
    // seconds is less than twelve days.
    _driver.MoveClock(TimeSpan::FromSeconds(arguments.Numbers<1>(-FurthestClockMove, FurthestClockMove)[0]));
  } else if (command == "shot") {
    if (!_driver.Shot(arguments.Rest())) throw Refusal{"the file could not be written"};
  } else if (command == "quit") {
    _driver.Quit();
    // Set only once `Quit` has returned; it is what stops the loop in `Play`.
    _hasQuit = true;
  } else {
    throw Refusal{fmt::format("unknown command \"{}\"", command)};
  }
  return {};
}

}  // namespace cinder
