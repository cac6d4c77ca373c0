#pragma once

#include <string>
#include <vector>

#include "engine/runtime/engine.h"

namespace cinder {

/// Every component and asset class of the game.
void RegisterGameTypes(TypeRegistry& types);

/// Starts Cinderline, from the loading screen, on an `Engine` that was given `RegisterGameTypes`.
void BootGame();

/// Loads and cross-checks all content, with no window. Answers with the faults, one line each.
std::vector<std::string> CheckContent(const Engine::Options& options = {});

}  // namespace cinder
