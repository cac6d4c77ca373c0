/*
 * Joins the two card lists from content into one, checks them, and finds cards by id. `OnLoad` has
 * to run before `Validate` and any lookup, since both read the joined list. The lists hold
 * pointers, so a card is shared between them and not copied.
 */
#include "game/cards/card_library.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "game/core/game_logger.h"

namespace cinder {
namespace {

void RequireCategory(const CardList& cards, CardCategory category) {
  for (const CardConfig* card : cards) {
    // Null is refused here, before the search for equal ids follows the pointers.
    if (card == nullptr || card->Category() != category)
      throw ContentError(fmt::format("a card in the {} list is not one", category));
  }
}

}  // namespace

void CardLibrary::Describe(Fields& fields) {
  fields("globalCards", globalCards);
  fields("itemSpecificCards", itemSpecificCards);
}

void CardLibrary::OnLoad() {
  allCards = globalCards;
  allCards.insert(allCards.end(), itemSpecificCards.begin(), itemSpecificCards.end());
}

void CardLibrary::Validate() {
  RequireCategory(globalCards, CardCategory::Global);
  RequireCategory(itemSpecificCards, CardCategory::ItemSpecific);
  for (const CardConfig* card : allCards) {
    // Each card finds itself once, so a count of 2 means a second card with its id, or the same
    // card listed twice.
    if (std::ranges::count(allCards, card->Id(), &CardConfig::Id) > 1)
      throw ContentError("two cards have the id " + card->Id());
  }
}

const CardConfig* CardLibrary::GetCardById(std::string_view id) const {
  const auto card = std::ranges::find(allCards, id, &CardConfig::Id);
  if (card != allCards.end()) return *card;
  GameLogger::LogWarning("Card with id {} not found in CardLibrary.", id);
  return nullptr;
}

void CardLibraryInstance::Describe(Fields& fields) { fields.Required("cardLibraryAsset", cardLibraryAsset); }

// The result can be dropped, as nothing else here depends on winning the claim.
void CardLibraryInstance::Initialize() { static_cast<void>(ClaimInstance()); }

}  // namespace cinder
