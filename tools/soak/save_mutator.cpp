/*
 * Damages a save's text in one of two ways. About one time in ten it overwrites a byte, and may
 * then cut off the tail; otherwise it parses the text, changes randomly picked records and writes
 * them back. `Mutated` goes down one random branch of a record and puts an odd value at its end.
 */
#include "soak/save_mutator.h"

#include "engine/content/json.h"

namespace cinder {
namespace {

const Value& Oddities() {
  static const Value oddities = ParseJson(R"({
    "numbers": [0, -1, 1, 2, 5, 7, 13, 100, 404, 0.5, 1e-30, 1e30, -1e300, 2147483647, 2147483646, -2147483648,
                4294967296, 3155378975999999999, 9223372036854775807, -9223372036854775808],
    "others": [null, true, false, "", "MachineGun", "UnlockSlotOne", "None", "%s{0}", [], {}, [[]], [null], [-1], [{}]]})");
  return oddities;
}

/// Changes one thing somewhere inside.
Value Mutated(const Value& value, Random& dice) {
  // An empty map has no member to go into, and one in twenty of the others is not entered; both
  // are replaced whole further down.
  if (!value.AsMap().empty() && dice.Chance(0.95F)) {
    const Value::Member& member = dice.Pick(value.AsMap());
    Value changed = value;
    changed.Set(member.key, Mutated(member.value, dice));
    if (dice.Chance(0.05F)) changed.Erase(member.key);
    return changed;
  }
  if (!value.AsArray().empty() && dice.Chance(0.95F)) {
    Value::Items items = value.AsArray();
    const Value model = dice.Pick(items);
    if (dice.Chance(0.3F)) {
      items.resize(static_cast<size_t>(dice.Range(0, static_cast<int>(items.size()) * 3)), model);
    } else {
      // The place is drawn anew, so the changed copy may land on another item: in [1, 2], a
      // changed 1 can replace the 2.
      dice.Pick(items) = Mutated(model, dice);
    }
    return Value::Array(std::move(items));
  }
  if (value.IsBool() && dice.Chance(0.8F)) return !value.AsBool();
  // Numbers mostly become other numbers, which keeps the type and tests the range; the rest mostly
  // change type.
  return dice.Pick(Oddities()[dice.Chance(value.IsNumber() ? 0.9F : 0.2F) ? "numbers" : "others"].AsArray());
}

}  // namespace

std::string MutatedSave(const std::string& save, Random& dice) {
  if (dice.Chance(0.1F)) {
    std::string bytes = save;
    dice.Pick(bytes) = static_cast<char>(dice.Range(0, 256));
    if (dice.Chance(0.3F)) bytes.resize(static_cast<size_t>(dice.Range(0, static_cast<int>(bytes.size()))));
    return bytes;
  }
  Value records = ParseJson(save);
  for (int changes = dice.Range(1, 30); changes > 0; --changes) {
    const Value::Member record = dice.Pick(records.AsMap());
    records.Set(record.key, Mutated(record.value, dice));
  }
  return ToJson(records);
}

}  // namespace cinder
