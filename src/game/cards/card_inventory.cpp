/*
 * Keeps the owned ids in a plain list that is searched from the front. `AddCard` ignores an id
 * that is already there, which is why `RemoveCard` can stop after erasing one.
 */
#include "game/cards/card_inventory.h"

#include <algorithm>

#include "game/core/game_logger.h"

namespace cinder {

bool CardInventory::HasCard(std::string_view id) const {
  return std::ranges::find(ownedCardIDs, id) != ownedCardIDs.end();
}

void CardInventory::AddCard(std::string_view id) {
  if (HasCard(id)) return;
  ownedCardIDs.emplace_back(id);
  GameLogger::Log("CardInventory: Добавлена карточка {}", id);
}

bool CardInventory::RemoveCard(std::string_view id) {
  const auto owned = std::ranges::find(ownedCardIDs, id);
  if (owned == ownedCardIDs.end()) return false;
  // Logged before the erase, since `id` may be a view of the very string that goes.
  GameLogger::Log("CardInventory: Удалена карточка {}", id);
  ownedCardIDs.erase(owned);
  return true;
}

}  // namespace cinder
