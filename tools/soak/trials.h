#pragma once

#include <string>
#include <vector>

#include "soak/monkey.h"

namespace cinder {

// Each trial keeps its saves beneath `folder`, follows from its seed, and throws `SoakFailure` if the game fails it.

/// One life of a monkey. The seed also decides whether it begins with a new game or a rich one, and the screen's size.
void LetTheMonkeyPlay(const std::string& folder, uint64_t seed, int actions);

/// Each is a damaged copy of a well-played save, and must boot to a game that can be played.
void BootMutatedSaves(const std::string& folder, uint64_t seed, int saves);

/// Each kills the game at a random frame while a reward is claimed or a raid ends, and checks what the next launch
/// finds: either all that a calm player would have had, or all that was there before, but never a part nor more.
void KillAsRewardsAreClaimed(const std::string& folder, uint64_t seed, int kills);

/// What the game holds while it rests in the lobby.
struct Holdings {
  size_t objects = 0;
  int subscriptions = 0;
  size_t heapBytes = 0;
};
/// After each of that many raids, all in one run of the game.
std::vector<Holdings> PlayRaidsInOneRun(const std::string& folder, uint64_t seed, int raids);

}  // namespace cinder
