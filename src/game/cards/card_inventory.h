#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace cinder {

/// The ids of the cards owned in this raid, in the order they were picked, each once.
class CardInventory : public Asset {
 public:
  const std::vector<std::string>& OwnedCardIDs() const { return ownedCardIDs; }
  bool HasCard(std::string_view id) const;

  void AddCard(std::string_view id);
  /// False if the card was not owned.
  bool RemoveCard(std::string_view id);
  void ClearCards() { ownedCardIDs.clear(); }

 private:
  std::vector<std::string> ownedCardIDs;
};

}  // namespace cinder
