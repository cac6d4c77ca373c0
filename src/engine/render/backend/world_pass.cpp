/*
 * Gather walks the object tree and lists what is to be drawn, and DrawFrom sorts that list and
 * draws it. The list is a shared stack: when drawing reaches a group, its contents are gathered
 * above the current range, sorted and drawn by a nested call, and dropped again.
 */
#include "engine/render/backend/world_pass.h"

#include <tuple>

#include "engine/render/drawable.h"
#include "engine/scene/scene.h"

namespace cinder {

constexpr size_t UsualEntries = 2048;

WorldPass::WorldPass() { _entries.reserve(UsualEntries); }

void WorldPass::Draw(Painter& painter) {
  _entries.clear();
  for (const Object* root : Scene::Get().Roots()) Gather(*root, false);
  DrawFrom(0, painter);
}

void WorldPass::Gather(const Object& object, bool isOpenedGroup) {
  if (!object.IsActive() || object.Get<OverlayRoot>() != nullptr) return;
  const size_t first = _entries.size();
  for (const auto& component : object.Components()) {
    const auto* sorted = component->IsEnabled() ? dynamic_cast<const Sorted*>(component.get()) : nullptr;
    if (sorted == nullptr) continue;
    if (const auto* drawable = dynamic_cast<const Drawable*>(sorted)) {
      _entries.push_back({sorted->SortingOrder(), _entries.size(), drawable});
    } else if (!isOpenedGroup) {
      // Drawables already listed from this same object are dropped, because opening the group
      // gathers them again.
      _entries.resize(first);
      _entries.push_back({sorted->SortingOrder(), first, nullptr, &object});
      return;
    }
  }
  for (const Object* child : object.Children()) Gather(*child, false);
}

void WorldPass::DrawFrom(size_t first, Painter& painter) {
  const size_t end = _entries.size();
  // The sort is not stable, so the arrival number is what keeps equal orders in tree order.
  std::ranges::sort(_entries.begin() + static_cast<std::ptrdiff_t>(first), _entries.end(), {},
                    [](const Entry& entry) { return std::tuple(entry.order, entry.arrival); });
  // Indexes, not iterators: a nested Gather may move the vector's storage. The nested DrawFrom
  // cuts it back to `end`.
  for (size_t i = first; i < end; ++i) {
    if (const Drawable* drawable = _entries[i].drawable) {
      painter.SetTransform(drawable->GetObject().WorldMatrix());
      drawable->Draw(painter);
    } else {
      Gather(*_entries[i].group, true);
      DrawFrom(end, painter);
    }
  }
  _entries.resize(first);
}

}  // namespace cinder
