#pragma once

#include <string_view>

#include "engine/scene/single_instance.h"
#include "game/cards/card_config.h"

namespace cinder {

/// Every card of the game.
class CardLibrary : public Asset {
 public:
  void Describe(Fields& fields) override;
  void OnLoad() override;
  void Validate() override;

  /// The global cards, then the item-specific ones.
  const CardList& AllCards() const { return allCards; }
  const CardList& GlobalCards() const { return globalCards; }
  const CardList& ItemSpecificCards() const { return itemSpecificCards; }
  /// Null, with a warning, for an unknown id.
  const CardConfig* GetCardById(std::string_view id) const;

 private:
  CardList globalCards;
  CardList itemSpecificCards;
  CardList allCards;
};

/// Where the running game finds its card library.
class CardLibraryInstance : public Component, public SingleInstance<CardLibraryInstance> {
 public:
  void Describe(Fields& fields) override;
  void Initialize();

  const CardLibrary& Library() const { return *cardLibraryAsset; }
  const CardConfig* GetCardById(std::string_view id) const { return Library().GetCardById(id); }

 private:
  const CardLibrary* cardLibraryAsset = nullptr;
};

}  // namespace cinder
