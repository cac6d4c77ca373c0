#pragma once

#include <string>
#include <vector>

#include "engine/scene/single_instance.h"
#include "game/cards/card_inventory.h"
#include "game/cards/card_listener.h"

namespace cinder {

class CardCollectionDisplay;
class CardLibraryInstance;

/// Hands the raid's cards to the listeners that accept them: when a card is picked, and afresh each time the train
/// leaves the garage, so that items placed since then get them too. The raid's end takes them all away.
class CardManager : public Component, public SingleInstance<CardManager> {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

  void Initialize();
  CardInventory& Inventory() const { return *cardInventory; }
  CardList OwnedCards() const;

  /// A listener leaves the list by itself when it is destroyed.
  void RegisterListener(Ref<ICardListener> listener);
  void UnregisterListener(Ref<ICardListener> listener);

  /// Owns the card and applies it; with `reapply`, an apply-once card is only owned.
  void ApplyCard(const CardConfig& card, bool reapply = false);
  void RemoveCard(const CardConfig& card);
  /// The cards stay owned.
  void RemoveAllCardEffects();
  void ReapplyAllCards();
  /// For a resumed raid. Unknown ids are dropped.
  void LoadCards(std::vector<std::string> ids);  // a copy, since they may be the inventory's own
  /// Forgets the cards without telling any listener.
  void ClearCards();

 private:
  void RemoveEffects(const CardConfig& card);
  void HandleRaidEnded();

  CardInventory* cardInventory = nullptr;
  Ref<CardCollectionDisplay> collectionDisplay;
  Ref<CardLibraryInstance> _cardLibraryInstance;

  std::vector<Ref<ICardListener>> listeners;
};

}  // namespace cinder
