#pragma once

#include <array>

#include "bot/bot.h"
#include "game/core/wallet/card_rarity.h"
#include "game/items/item_type.h"

namespace cinder {

// Each of these starts a game of its own with `options`, whose data folder is empty, and plays it.

inline constexpr int ChaptersInCycle = 5;
inline constexpr int MostLevels = 12;  // in a chapter

/// A `RaidReport` as plain data.
struct RaidResult {
  RaidEnd end = RaidEnd::Stuck;
  int levelsBegun = 0;
  int levelsWon = 0;
  std::array<LevelReport, MostLevels> levels{};
  int errors = 0;  // lines logged so far in that game

  std::span<const LevelReport> Levels() const { return std::span(levels).first(static_cast<size_t>(levelsBegun)); }
};

/// The first raid of a new save, with its lessons.
RaidResult PlayFirstRaid(const Driver::Options& options, PlayStyle style);

/// A player who has been taught, has just reached a chapter, and has every kind that it has unlocked at one level.
struct Veteran {
  PlayStyle style = PlayStyle::Careful;
  int chapter = 1;
  int upgradeLevel = 1;
  std::vector<ItemType> loadout;  // any six kinds; if empty, the best that are unlocked
};
RaidResult PlayRaidAs(const Driver::Options& options, const Veteran& veteran);

/// A careful player from a new save on, who collects and upgrades between raids, and always raids the newest chapter.
struct CampaignResult {
  std::array<int, ChaptersInCycle + 1> raids{};  // tried in each chapter, up to the second cycle's first, which
                                                 // counts all later ones too
  int chaptersWon = 0;
  int days = 0;  // to the end of the first cycle
  bool isStuck = false;
  int errors = 0;
};
/// It ends once it has won `chapters`.
CampaignResult PlayCampaign(const Driver::Options& options, int mostRaids, int chapters = ChaptersInCycle + 1);

/// What a new weapon does to targets that stand still.
struct RangeResult {
  bool isWeapon = false;
  CardRarity rarity = CardRarity::Green;
  float alone = 0;   // damage a second and cell, to one soldier
  float inFile = 0;  // and to three, one behind the other
};
RangeResult TestFire(const Driver::Options& options, ItemType type);

}  // namespace cinder
