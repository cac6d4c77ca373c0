/*
 * Reads the tutorial's fixed offers and looks one up by player level.
 */
#include "game/cards/tutorial_card_config.h"

#include "game/tutorial/tutorial_manager.h"

namespace cinder {

void TutorialCardEntry::Describe(Fields& fields) {
  fields.Required("playerLevel", playerLevel);
  fields.Required("prerequisite", prerequisite);
  fields.Required("cards", cards);
}

void TutorialCardConfig::Describe(Fields& fields) { fields("entries", entries); }

const TutorialCardEntry* TutorialCardConfig::GetEntryFor(int playerLevel) const {
  for (const TutorialCardEntry& entry : entries) {
    // Order matters: of two entries for level 2, the second is returned only once the first one's
    // stage is complete.
    if (entry.playerLevel == playerLevel && !TutorialManager::Instance->IsStageComplete(entry.prerequisite))
      return &entry;
  }
  return nullptr;
}

}  // namespace cinder
