/*
 * Walks the trees beneath the outermost canvases, passing an `Appearance` down by value so that
 * siblings do not affect each other, and flattens them into one sorted vector. `Draw` goes through
 * that vector forwards and `Pick` backwards. Both rely on the last `Rebuild`, as entries hold
 * plain pointers that do not keep objects alive.
 */
#include "engine/ui/system/display_list.h"

#include <tuple>

#include "engine/content/content.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace cinder {
namespace {

constexpr std::string_view GreyMaterial = "engine/materials/grey";

bool StopsTouches(const Component& component) {
  const auto* graphic = dynamic_cast<const Graphic*>(&component);
  const auto* handler = dynamic_cast<const PointerHandler*>(&component);
  return (graphic != nullptr && graphic->IsRaycastTarget()) || (handler != nullptr && handler->TakesTouches()) ||
         dynamic_cast<const DropHandler*>(&component) != nullptr;
}

// The loop goes on after something stops the touch, because a filter later among the components
// can still refuse the point for the whole object.
bool StopsTouchAt(const Object& object, Vec2 screenPoint) {
  if (!Canvas::Contains(object, screenPoint)) return false;
  bool stops = false;
  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
    if (filter != nullptr && !filter->IsRaycastLocationValid(screenPoint)) return false;
    stops = stops || StopsTouches(*component);
  }
  return stops;
}

void DrawComponents(Painter& painter, const Object& object, const Material* grey) {
  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
      if (graphic->GetColor().a > 0) graphic->Draw(painter, grey);
    } else if (const auto* drawable = dynamic_cast<const Drawable*>(component.get())) {
      drawable->Draw(painter);
    }
  }
}

}  // namespace

void DisplayList::Rebuild(const std::vector<Canvas*>& canvases) {
  _entries.clear();
  for (const Canvas* canvas : canvases) {
    // A nested canvas is reached through the tree above it, so starting from it here too would
    // list its objects twice.
    if (canvas->IsOutermost()) Add(canvas->GetObject(), {.clip = {Vec2{0}, Screen::Size()}});
  }
  // Orders 0, 5, 0 with sequences 0, 1, 2 come out as sequences 0, 2, 1. The sequence settles
  // ties, since this sort does not promise to be stable.
  std::ranges::sort(_entries, {},
                    [](const Entry& entry) { return std::tuple(entry.appearance.sortingOrder, entry.sequence); });
}

void DisplayList::Add(Object& object, Appearance appearance) {
  for (const auto& component : object.Components()) {
    if (const auto* widget = dynamic_cast<const Widget*>(component.get())) {
      if (widget->IsEnabled()) widget->Modify(appearance);
    } else if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
      // Drops the canvas's whole subtree, since the entry and the children come after this loop.
      if (!canvas->IsEnabled()) return;
      appearance.sortingOrder = canvas->SortingOrder().value_or(appearance.sortingOrder);
    }
  }
  // The size is taken before the push, so a parent's sequence is lower than its children's. An
  // object without components gets no entry, yet its children are still walked.
  if (!object.Components().empty()) _entries.push_back({&object, appearance, static_cast<int>(_entries.size())});
  for (Object* child : object.Children()) {
    if (child->IsActive()) Add(*child, appearance);
  }
}

void DisplayList::Draw(Painter& painter) const {
  const Affine toScreen = Canvas::ToScreenMatrix();
  const Rect screen = painter.Clip();
  for (const Entry& entry : _entries) {
    const Appearance& appearance = entry.appearance;
    if (appearance.opacity <= 0 || appearance.clip.IsEmpty()) continue;
    if (appearance.grey && _grey == nullptr) _grey = &Content::Load<Material>(GreyMaterial);

    painter.SetView(toScreen * appearance.pose);
    painter.SetTransform(entry.object->WorldMatrix());
    painter.SetClip(appearance.clip);
    painter.SetOpacity(appearance.opacity);
    DrawComponents(painter, *entry.object, appearance.grey ? _grey : nullptr);
  }
  painter.SetView({});
  painter.SetClip(screen);
  painter.SetOpacity(1);
}

// Opacity is not looked at: a fully faded entry can still stop touches while `blocksRaycasts` is
// true. The pointer returned is good until the next `Rebuild`.
const DisplayList::Entry* DisplayList::Pick(Vec2 screenPoint, const Object* ignored) const {
  for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
    if (!entry->appearance.blocksRaycasts || !entry->appearance.clip.Contains(screenPoint)) continue;
    if (ignored != nullptr && entry->object->IsWithin(*ignored)) continue;
    if (StopsTouchAt(*entry->object, screenPoint)) return &*entry;
  }
  return nullptr;
}

}  // namespace cinder
