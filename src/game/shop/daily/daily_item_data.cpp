/*
 * Makes the day's offers and judges whether a saved list can still be used. Special gives the
 * diamonds gift, and DrawFragmentOffers draws priced fragments from the unlocked items. AreSound
 * holds a loaded list to the same shape, because the manager and the slots use its entries without
 * further checks.
 */
#include "game/shop/daily/daily_item_data.h"

#include "engine/content/fields.h"
#include "game/core/game_logger.h"
#include "game/items/progression/equipment_progression_system.h"

namespace cinder {
namespace {

constexpr int SpecialDiamonds = 100;
constexpr int LargestSoundAmount = 1000;

/// How the fragments of a rarity are sold.
struct Tariff {
  std::vector<int> amounts;
  int diamondsEach = 0;
  int coinsEach = 0;
};

// Purple, and a value outside the enum, get the tariff at the end.
Tariff TariffOf(CardRarity rarity) {
  switch (rarity) {
    case CardRarity::Green: return {{5, 10, 15, 20}, 2, 6};
    case CardRarity::Blue: return {{3, 5, 7, 10}, 10, 30};
    case CardRarity::Purple: break;
  }
  return {{1, 2, 3}, 75, 150};
}

// Amount and currency are drawn independently. Five Blue fragments cost 5 * 30 = 150 coins or 5 *
// 10 = 50 diamonds.
DailyItemData DrawOffer(const ItemProgress& item, int index) {
  const Tariff tariff = TariffOf(item.Rarity());
  const int amount = Random::Game().Pick(tariff.amounts);
  const bool forCoins = Random::Game().Chance(0.5F);
  // The same item can be drawn more than once, so the index keeps the ids apart; purchases look
  // offers up by id.
  return {.id = fmt::format("{}_{}", item.Type(), index),
          .category = DailyItemCategory::Fragment,
          .itemType = item.Type(),
          .amount = amount,
          .currency = forCoins ? CurrencyType::Coin : CurrencyType::Premium,
          .price = amount * (forCoins ? tariff.coinsEach : tariff.diamondsEach)};
}

}  // namespace

// The category, the currency and the price of 0 come from the member defaults.
DailyItemData DailyItemData::Special() { return {.id = "special", .amount = SpecialDiamonds, .freeAvailable = true}; }

std::vector<DailyItemData> DailyItemData::DrawFragmentOffers(const EquipmentProgressionSystem& equipment) {
  EquipmentProgressionSystem::Items candidates = equipment.GetItemsForUI();
  std::erase_if(candidates, [](const ItemProgress* item) { return !item->IsUnlocked(); });
  // Picking needs at least one candidate. With none, the day has the special alone.
  if (candidates.empty()) {
    GameLogger::LogWarning("DailyItemsManager: нет разблокированных предметов для генерации фрагментов.");
    return {};
  }
  std::vector<DailyItemData> offers;
  offers.reserve(FragmentOffers);
  for (int i = 0; i < FragmentOffers; ++i) offers.push_back(DrawOffer(*Random::Game().Pick(candidates), i));
  return offers;
}

bool DailyItemData::AreSound(const std::vector<DailyItemData>& offers, const EquipmentProgressionSystem& equipment) {
  const auto isSound = [&](const DailyItemData& offer) {
    if (offer.amount <= 0 || offer.amount > LargestSoundAmount) return false;
    // The count includes the offer itself, so 1 means that its id is unique.
    if (std::ranges::count(offers, offer.id, &DailyItemData::id) != 1) return false;
    // Position is told by address, which works because all_of passes the elements themselves and
    // not copies.
    if (&offer == &offers.front()) return offer.category == DailyItemCategory::SpecialFree;
    // The slot dereferences the progress of this item unchecked, so an unknown item has to be
    // turned down here.
    return offer.category == DailyItemCategory::Fragment && equipment.GetItemProgress(offer.itemType) != nullptr &&
           offer.price > 0 && (offer.currency == CurrencyType::Coin || offer.currency == CurrencyType::Premium);
  };
  // At most 7 fragment offers and the special, 8 in all. The special alone passes too, as that is
  // a day without unlocked items.
  return !offers.empty() && offers.size() <= FragmentOffers + 1 && std::ranges::all_of(offers, isSound);
}

void DailyItemData::Describe(Fields& fields) {
  fields("id", id);
  fields("category", category);
  fields("itemType", itemType);
  fields("amount", amount);
  fields("currency", currency);
  fields("price", price);
  fields("isPurchased", isPurchased);
  fields("adWatchCount", adWatchCount);
  fields("freeAvailable", freeAvailable);
}

}  // namespace cinder
