#pragma once

#include "game/rewards/reward.h"

namespace cinder {

/// Whole numbers from `min` to `max`, both included. In content: [min, max], or one number.
struct IntRange {
  IntRange() = default;
  IntRange(int least, int most) : min(least), max(std::max(least, most)) {}

  int Random() const { return cinder::Random::Game().Range(min, max + 1); }

  int min = 0;
  int max = 0;
};
void Read(const Reader& reader, const Value& value, IntRange& range);

/// One line of a chest's contents: some of a currency, or fragments of a random item of a rarity.
struct ChestRewardEntry {
  bool isCurrency = false;
  CurrencyType currencyType = CurrencyType::Coin;
  int amount = 0;
  CardRarity rarity = CardRarity::Green;

  void Describe(Fields& fields);
};

namespace RewardFactory {
std::shared_ptr<IReward> Create(const ChestRewardEntry& entry, EquipmentProgressionSystem& equipment);
}

namespace RewardSplitter {
/// The same rewards, with each pile of 2 to 24 fragments broken into up to three.
Rewards SplitSmallFragments(const Rewards& source, EquipmentProgressionSystem& equipment);
}  // namespace RewardSplitter

}  // namespace cinder
