/*
 * Turns an item's numbers into short lines of text and writes them into a fixed set of rows. Both
 * update methods build their lines with `StatLinesOf` and pass them to `Show`, which fills the
 * rows in order and hides the rest. They differ in where the data comes from and in whether the
 * gain of the next upgrade is shown.
 */
#include "game/equipment/popups/item_stats_display.h"

#include "engine/ui/label.h"
#include "game/core/widgets/rich_text.h"
#include "game/items/item.h"

namespace cinder {
namespace {

std::string Whole(float number) { return std::to_string(static_cast<int>(number)); }

// The bounds are exclusive: 0.5 s is already "Medium", 1.5 s still is, and 1.51 s is "Slow".
std::string SpeedClass(Seconds cooldown) {
  if (cooldown < 0.5F) return "Fast";
  return cooldown < 1.51F ? "Medium" : "Slow";
}

std::string RangeClass(float range) {
  if (range < 7.1F) return "Close";
  return range < 9.5F ? "Medium" : "Long";
}

StatLine RegenLine(const ItemData& data, int upgradeLevel) {
  const float regen = data.GetEffectiveRegen(upgradeLevel);
  const float growth = data.RegenGrowthPerLevel();
  if (data.GetRegenType() == RegenType::HPPercent) {
    return {data.RegenLabel(), fmt::format("{:.1f}%", regen), fmt::format("+{:.1f}%", growth)};
  }
  // A small growth shows only at the levels where it changes the whole number.
  const float gain = growth >= 1 ? growth : std::trunc(regen + growth) - std::trunc(regen);
  return {data.RegenLabel(), Whole(regen), gain != 0 ? "+" + Whole(gain) : ""};
}

}  // namespace

std::vector<StatLine> StatLinesOf(ItemType type, const ItemData& data, int upgradeLevel) {
  const StatLine kind{"Type", NameOf(data.GetAttackMechanic())};
  const float value = data.GetEffectiveValue(upgradeLevel);
  const float growth = data.ValueGrowthPerLevel();

  if (data.Category() == ItemCategory::Attacking) {
    return {kind,
            {"Speed", SpeedClass(data.BaseCooldown())},
            {"ATK", Whole(value), "+" + Whole((value + growth) - value)},
            {"Range", RangeClass(data.BaseRange())}};
  }
  if (type == ItemType::MoneyBag) return {kind, {"Money", Whole(value)}};
  return {kind, {"HP", Whole(value), "+" + Whole(growth)}, RegenLine(data, upgradeLevel)};
}

void ItemStatsDisplay::Row::Describe(Fields& fields) {
  fields.Required("container", container);
  fields.Required("label", label);
  fields.Required("value", value);
}

void ItemStatsDisplay::Describe(Fields& fields) {
  fields.Required("rows", rows);
  fields("diffColor", diffColor);
}

void ItemStatsDisplay::UpdateStats(const ItemProgress& item) {
  // Without base data the rows keep whatever they showed before.
  if (item.BaseData() == nullptr) return;
  Show(StatLinesOf(item.Type(), *item.BaseData(), item.UpgradeLevel()), item.UpgradeLevel() < ItemProgress::MaxLevel);
}

void ItemStatsDisplay::UpdateStatsForGarage(const Item& item) {
  Show(StatLinesOf(item.Type(), item.Data(), item.Progress().UpgradeLevel()), false);
}

void ItemStatsDisplay::Show(const std::vector<StatLine>& lines, bool showGains) {
  for (size_t i = 0; i < rows.size(); ++i) {
    // An attacking item fills all four rows, a money bag two and the others three, so rows left
    // over from a previous item must be switched off.
    rows[i].container->SetActive(i < lines.size());
    if (i >= lines.size()) continue;
    const StatLine& line = lines[i];
    rows[i].label->SetText(line.label);
    rows[i].value->SetText(showGains && !line.gain.empty() ? line.value + Colored(line.gain, diffColor) : line.value);
  }
}

}  // namespace cinder
