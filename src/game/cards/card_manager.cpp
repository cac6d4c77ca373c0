/*
 * Keeps the owned ids, the collection display and the effects on listeners in step. A picked card
 * enters the inventory and the display, then goes to each listener that accepts it. Leaving the
 * garage takes every effect off and puts it back; the raid's end takes effects and cards away for
 * good. The inventory is the record that the other work starts from.
 */
#include "game/cards/card_manager.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "game/cards/card_library.h"
#include "game/cards/views/card_collection_display.h"
#include "game/core/global_events.h"

namespace cinder {

void CardManager::Describe(Fields& fields) {
  fields.Required("cardInventory", cardInventory);
  fields("collectionDisplay", collectionDisplay);
  fields.Required("_cardLibraryInstance", _cardLibraryInstance);
}

void CardManager::OnEnable() {
  GlobalEvents::OnRaidEnded.Subscribe(WhileEnabled(), [this] { HandleRaidEnded(); });
  GlobalEvents::OnGarageExit.Subscribe(WhileEnabled(), [this] { ReapplyAllCards(); });
}

void CardManager::Initialize() {
  // Only the manager that becomes the instance sets up the library.
  if (ClaimInstance()) _cardLibraryInstance->Initialize();
}

void CardManager::RegisterListener(Ref<ICardListener> listener) {
  // Listeners that died since the last registration are swept out here, so the list does not grow
  // with each replaced item.
  std::erase_if(listeners, [](const Ref<ICardListener>& other) { return !other.IsAlive(); });
  // Compared by address: a listener entered twice would get each card twice.
  if (std::ranges::find(listeners, listener.get(), &Ref<ICardListener>::get) == listeners.end())
    listeners.push_back(listener);
}

void CardManager::UnregisterListener(Ref<ICardListener> listener) { std::erase(listeners, listener.get()); }

void CardManager::ApplyCard(const CardConfig& card, bool reapply) {
  if (!cardInventory->HasCard(card.Id())) {
    cardInventory->AddCard(card.Id());
    if (collectionDisplay) collectionDisplay->AddCard(card);
  }
  // Comes after the card is owned, so a resumed raid still shows a one-off card without paying it
  // out again.
  if (reapply && card.ApplyOnce()) {
    GameLogger::Log("CardManager: Пропускаем повторное применение однократной карты {}.", card.Id());
    return;
  }
  // A copy, since a card may replace an item, and with it a listener.
  for (const Ref<ICardListener>& listener : std::vector(listeners)) {
    // An earlier listener in the copy may have destroyed this one, so it is tested just before
    // use.
    if (listener && listener->CanAcceptCard(card)) listener->ApplyCard(card);
  }
}

void CardManager::RemoveCard(const CardConfig& card) {
  RemoveEffects(card);
  cardInventory->RemoveCard(card.Id());
  if (collectionDisplay) collectionDisplay->RemoveCard(card);
}

void CardManager::RemoveAllCardEffects() {
  for (const CardConfig* card : OwnedCards()) RemoveEffects(*card);
  GameLogger::Log("CardManager: Все эффекты карт удалены при возвращении в гараж.");
}

void CardManager::ReapplyAllCards() {
  // A listener that already has a card would otherwise hold it twice. One placed in the garage has
  // nothing to undo and simply gains it.
  RemoveAllCardEffects();
  for (const CardConfig* card : OwnedCards()) ApplyCard(*card, true);
  GameLogger::Log("CardManager: Все эффекты карточек пере-применены при выходе из гаража.");
}

void CardManager::LoadCards(std::vector<std::string> ids) {
  ClearCards();
  for (const std::string& id : ids) {
    const CardConfig* card = _cardLibraryInstance->GetCardById(id);
    if (card == nullptr) {
      GameLogger::LogWarning("CardManager: Карточка с идентификатором {} не найдена в библиотеке.", id);
    } else if (!cardInventory->HasCard(id)) {
      // Saved ids `a, a, b` load as `a, b`, since the second `a` is owned by then.
      ApplyCard(*card, true);
    }
  }
}

void CardManager::ClearCards() {
  cardInventory->ClearCards();
  if (collectionDisplay) collectionDisplay->ClearDisplay();
}

// Builds a new list without null entries, so callers can follow each pointer and change the
// inventory while they loop.
CardList CardManager::OwnedCards() const {
  CardList cards;
  for (const std::string& id : cardInventory->OwnedCardIDs()) {
    if (const CardConfig* card = _cardLibraryInstance->GetCardById(id)) cards.push_back(card);
  }
  return cards;
}

void CardManager::RemoveEffects(const CardConfig& card) {
  for (const Ref<ICardListener>& listener : std::vector(listeners)) {
    // Acceptance is not asked, because it may have changed since the card was applied.
    if (listener.IsAlive()) listener->RemoveCard(card);
  }
}

void CardManager::HandleRaidEnded() {
  GameLogger::Log("CardManager: Глава завершена, очищаем карточки и UI.");
  // Effects go first: the owned ids say which ones to remove, and `ClearCards` wipes them.
  RemoveAllCardEffects();
  ClearCards();
}

}  // namespace cinder
