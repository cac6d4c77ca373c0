#pragma once

#include "bot/bot.h"
#include "game/items/item_type.h"

namespace cinder {

/// The bot between raids. Every call begins and ends in the lobby, and answers false if the game did not get there.
class Steward {
 public:
  Steward(Driver& driver, Bot& bot) : _driver(driver), _bot(bot) {}

  /// Collects all that is free, then upgrades and equips.
  bool Visit();
  /// The chapter's chests, the idle pack and the shop's free claims. It buys nothing.
  bool CollectFreeThings();
  /// Equips the best kinds that are unlocked and buys every upgrade for them that it can. It follows the lesson, too.
  bool ImproveEquipment();
  /// By the number on the map, which goes on counting in later cycles.
  bool SelectChapter(int number);
  /// In the selected chapter. If energy or replays have run out, it comes back the next day. It ends in the raid.
  bool StartRaid();

  int DaysPassed() const { return _daysPassed; }

 private:
  bool OpenTab(std::string_view button, std::string_view state);
  bool ReturnToLobby();
  /// Taps each usable control whose name and caption pass the test, once, and claims what that opens.
  void ClaimEach(const std::function<bool(const Look::Control&, std::string_view caption)>& isFree);
  /// Scrolls a list by a third of the screen, 1 for further down. False if it was already at that end.
  bool Scroll(int direction);
  /// Scrolls the kind's card into view.
  std::optional<Vec2> FindCard(ItemType type);
  void SwapInBetterKinds();
  void Upgrade(ItemType type);

  Driver& _driver;
  Bot& _bot;
  int _daysPassed = 0;
};

}  // namespace cinder
