#include "bot/fitter.h"

#include <bit>

#include "bot/appraisal.h"

namespace cinder {

namespace {

constexpr Seconds SettleTime = 0.5F;  // for the belt to close up after a move

Vec2 GrabOf(const Look::Item& item) { return {item.grab[0], item.grab[1]}; }
bool IsOnGrid(const Look::Item& item) { return !item.cells.empty(); }
bool AreAlike(const Look::Item& a, const Look::Item& b) { return a.type == b.type && a.level == b.level; }

/// The items that are worth the most for their room, as many as will go in.
std::vector<Look::Item> BestThatFit(std::vector<Look::Item> items, CellSet room) {
  std::ranges::stable_sort(items, std::greater(), [](const Look::Item& item) {
    return std::pair(WorthPerCell(TypeOf(item), item.level), IsOnGrid(item));
  });
  std::vector<Look::Item> chosen;
  for (const Look::Item& item : items) {
    chosen.push_back(item);
    if (!Pack(chosen, room)) chosen.pop_back();
  }
  return chosen;
}

/// Whether the same items lie on the same cells, wherever the belt has slid them to.
bool AreSame(std::span<const Look::Item> a, std::span<const Look::Item> b) {
  return std::ranges::is_permutation(
      a, b, [](const auto& x, const auto& y) { return AreAlike(x, y) && CellsOf(x) == CellsOf(y); });
}

}  // namespace

void Fitter::FitCarelessly() {
  while (UseAnExpander(/*carefully=*/false) || DropAnItem()) {
  }
}

void Fitter::FitCarefully() {
  while (UseAnExpander(/*carefully=*/true)) {
  }
  View view = See();
  while (!Pack(view.items, view.open) && MergeAPair()) view = See();

  const std::vector<Look::Item> wanted = Pack(view.items, view.open) ? view.items : BestThatFit(view.items, view.open);
  if (const auto spots = Pack(wanted, view.open)) Lay(wanted, *spots);
}

bool Fitter::MergeAPair() {
  std::vector<Look::Item> items = See().items;
  // Within a level the belt comes first, so that it is the belt's item that moves.
  std::ranges::stable_sort(items, {}, [](const Look::Item& item) { return std::pair(item.level, IsOnGrid(item)); });
  for (const Look::Item& moved : items) {
    for (auto twin = items.rbegin(); twin != items.rend(); ++twin) {
      if (AreTwins(moved, *twin)) return Drag(moved, GrabOf(*twin)) && See().items.size() < items.size();
    }
  }
  return false;
}

Fitter::View Fitter::See() const {
  Look look = _driver.TakeLook();
  View view{.cells = std::move(look.cells)};
  for (const Look::Cell& cell : view.cells) (cell.locked ? view.locked : view.open) |= CellAt(cell.row, cell.col);
  for (const Look::Item& item : look.items) {
    view.taken |= CellsOf(item);
    if (!item.adLocked) (IsExpander(item) ? view.expanders : view.items).push_back(item);
  }
  return view;
}

bool Fitter::Drag(const Look::Item& item, Vec2 to) {
  const View before = See();
  const auto tryOnce = [&] {
    _driver.Drag(GrabOf(item), to);
    _driver.Wait(SettleTime);
    const View after = See();
    return after.open != before.open || !AreSame(after.items, before.items);
  };
  if (tryOnce()) return true;
  // A hint from the sergeant may cover the garage for a few seconds.
  return !_driver.TakeLook().popups.empty() &&
         _driver.WaitUntil([&] { return _driver.TakeLook().popups.empty(); }, 6) && tryOnce();
}

bool Fitter::Drag(const Look::Item& item, const Spot& spot, const View& view) {
  const auto cell =
      std::ranges::find(view.cells, spot.first, [](const Look::Cell& seen) { return CellAt(seen.row, seen.col); });
  return Drag(item, CentreOf(cell->rect));
}

bool Fitter::UseAnExpander(bool carefully) {
  const View view = See();
  const auto contact = [&](const Spot& spot) { return std::popcount(Beside(spot.cells) & view.open); };
  for (const Look::Item& expander : view.expanders) {
    std::vector<Spot> spots = SpotsFor(expander.shape, view.locked);
    std::erase_if(spots, [&](const Spot& spot) { return contact(spot) == 0; });
    if (!spots.empty())
      return Drag(expander, carefully ? *std::ranges::max_element(spots, {}, contact) : _dice.Pick(spots), view);
  }
  return false;
}

bool Fitter::DropAnItem() {
  const View view = See();
  for (const Look::Item& item : view.items) {
    if (IsOnGrid(item)) continue;
    const auto twin = std::ranges::find_if(
        view.items, [&](const Look::Item& other) { return IsOnGrid(other) && AreTwins(item, other); });
    if (twin != view.items.end()) return Drag(item, GrabOf(*twin));
    if (const auto spots = SpotsFor(item.shape, view.open & ~view.taken); !spots.empty())
      return Drag(item, _dice.Pick(spots), view);
  }
  return false;
}

void Fitter::Lay(std::span<const Look::Item> wanted, std::span<const Spot> spots) {
  const auto isInPlace = [&](const Look::Item& item) {
    for (size_t i = 0; i < wanted.size(); ++i) {
      if (AreAlike(item, wanted[i]) && CellsOf(item) == spots[i].cells) return true;
    }
    return false;
  };
  // Whatever lies in the way is pushed off to the belt, and is fetched from there when its own turn comes.
  for (size_t i = 0; i < wanted.size(); ++i) {
    const View view = See();
    const auto liesThere = [&](const Look::Item& item) {
      return AreAlike(item, wanted[i]) && CellsOf(item) == spots[i].cells;
    };
    if (std::ranges::any_of(view.items, liesThere)) continue;
    const auto spare = std::ranges::find_if(
        view.items, [&](const Look::Item& item) { return AreAlike(item, wanted[i]) && !isInPlace(item); });
    if (spare == view.items.end() || !Drag(*spare, spots[i], view)) return;
  }
}

}  // namespace cinder
