/*
 * Reads number ranges and chest lines from content, makes rewards of them, and splits small piles
 * of fragments.
 */
#include "game/rewards/reward_factory.h"

namespace cinder {

void Read(const Reader& reader, const Value& value, IntRange& range) {
  Vec2i ends{0};
  Read(reader, value, ends);
  // The constructor lifts a maximum that is below the minimum, so [5, 2] becomes 5 to 5.
  range = {ends.x, ends.y};
}

void ChestRewardEntry::Describe(Fields& fields) {
  fields("isCurrency", isCurrency);
  fields("currencyType", currencyType);
  fields.Required("amount", amount);
  fields("rarity", rarity);
}

std::shared_ptr<IReward> RewardFactory::Create(const ChestRewardEntry& entry, EquipmentProgressionSystem& equipment) {
  if (entry.isCurrency) return std::make_shared<CurrencyReward>(entry.currencyType, entry.amount, equipment);
  return std::make_shared<FragmentReward>(entry.rarity, entry.amount, equipment);
}

Rewards RewardSplitter::SplitSmallFragments(const Rewards& source, EquipmentProgressionSystem& equipment) {
  constexpr int LargestSplit = 24;
  Rewards result;
  for (const auto& reward : source) {
    const auto* fragments = dynamic_cast<const FragmentReward*>(reward.get());
    int remaining = reward->VisualAmount();
    // Currency, single fragments and piles above the limit pass through as the same shared object.
    if (fragments == nullptr || remaining < 2 || remaining > LargestSplit) {
      result.push_back(reward);
      continue;
    }
    // Each pile leaves at least one fragment for every later one, and the last takes the rest. For
    // 10 fragments in three piles, the first may be 1 to 8; if it is 4, the second may be 1 to 5;
    // if that is 2, the last is 4.
    for (int laterPiles = std::min(IntRange(1, 3).Random(), remaining) - 1; laterPiles >= 0; --laterPiles) {
      const int size = laterPiles == 0 ? remaining : IntRange(1, remaining - laterPiles).Random();
      // Passing the item itself avoids the constructor that draws by rarity, so the piles stay
      // with one item.
      result.push_back(std::make_shared<FragmentReward>(fragments->Item(), size, equipment));
      remaining -= size;
    }
  }
  return result;
}

}  // namespace cinder
