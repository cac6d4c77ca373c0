/*
 * Keeps one list of layer names for the whole program; a layer is its index in that list, and
 * names are never removed, so indices stay valid.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace cinder {
namespace {

// Built on first call, so static constants elsewhere can use it during start-up. "Default" takes
// index 0, which a default-made `Layer` holds.
std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  if (const auto known = Find(name)) return *known;
  // Indices 0 to 15 each have a bit in the 16-bit `LayerMask`; a seventeenth name would have none.
  if (Names().size() == Limit) Fatal("Too many physics layers.");
  Names().emplace_back(name);
  return Layer(Names().size() - 1);
}

std::optional<Layer> Layer::Find(std::string_view name) {
  const auto found = std::find(Names().begin(), Names().end(), name);
  if (found == Names().end()) return std::nullopt;
  return Layer(static_cast<size_t>(found - Names().begin()));
}

std::string_view Layer::Name() const { return Names()[_index]; }

}  // namespace cinder
