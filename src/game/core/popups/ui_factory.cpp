/*
 * Builds popups from their templates and keeps a stack of the open ones for each layer. A request
 * passes through the refusal check, instantiation and the caller's initializer, and only a popup
 * still open after that is subscribed to, stacked and, if asked, shown. Closing comes back through
 * that subscription, which takes the popup off its stack and, in the default layer, shows the one
 * beneath it again.
 */
#include "game/core/popups/ui_factory.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/time/timer.h"
#include "game/core/game_logger.h"

namespace cinder {
namespace {

void Show(IPopup& popup) {
  popup.PopupObject().SetActive(true);
  popup.Activate();
}

}  // namespace

void PopupTemplates::Describe(Fields& fields) { fields("_objects", _objects); }

void PopupTemplates::Validate() {
  for (const auto& [name, source] : _objects) {
    if (source == nullptr || source->Peek<IPopup>() == nullptr) {
      throw ContentError(fmt::format("the template of {} has no popup on its root", name));
    }
  }
}

const Template* PopupTemplates::Get(PopupsName name) const {
  const auto found = _objects.find(name);
  return found != _objects.end() ? found->second : nullptr;
}

void UIFactory::Describe(Fields& fields) {
  fields("canvasParents", canvasParents);
  fields.Required("_uiPrefabs", _uiPrefabs);
}

void UIFactory::Initialize() { static_cast<void>(ClaimInstance()); }

std::vector<IPopup*> UIFactory::OpenPopups(CanvasParentName layer) const {
  std::vector<IPopup*> open;
  // A popup destroyed without closing may still have a dead reference here until `LivingStack`
  // drops it, so the dead are skipped.
  for (const Ref<IPopup>& popup : popupStacks.at(static_cast<size_t>(layer))) {
    if (popup.IsAlive()) open.push_back(popup);
  }
  return open;
}

IPopup* UIFactory::Open(PopupsName name, CanvasParentName layer, const Initializer<IPopup>& initializer, bool show) {
  if (Refuses(name, layer)) return nullptr;
  Object& object = Instantiate(*_uiPrefabs->Get(name), ParentOf(layer));
  auto* popup = object.Get<IPopup>();
  if (popup == nullptr) {
    GameLogger::LogWarning("Компонент IPopup не найден в {}", object.Name());
    return nullptr;
  }
  popup->_popupName = name;
  initializer(*popup);
  // A popup closed by its own initializer never enters the stack, and the one on top stays
  // visible. The caller still gets a pointer, not null.
  if (popup->IsClosed()) return popup;

  popup->OnClose.Subscribe(this, [this, layer](IPopup& closed) { HandleClosed(closed, layer); });
  Stack& stack = LivingStack(layer);
  // With A open, opening B hides A but leaves it stacked, ready to return when B closes.
  // `LivingStack` has just dropped the dead entries, so `back()` is alive.
  if (show && layer != CanvasParentName::INTERACT && !stack.empty()) stack.back()->PopupObject().SetActive(false);
  stack.emplace_back(popup);
  if (show) Show(*popup);
  return popup;
}

void UIFactory::OpenAfter(Life owner, Seconds delay, PopupsName name, CanvasParentName layer,
                          Initializer<IPopup> initializer) {
  // Refusal is judged when the delay ends, not when the popup is asked for: in the default layer,
  // one of the same kind opened meanwhile blocks this one.
  auto open = [this, name, layer, initializer = std::move(initializer)] { Open(name, layer, initializer, true); };
  if (delay > 0) {
    After(owner, delay, std::move(open));
  } else {
    open();
  }
}

bool UIFactory::Refuses(PopupsName name, CanvasParentName layer) const {
  if (_uiPrefabs->Get(name) == nullptr) {
    GameLogger::LogError("UIFactory: there is no template for {}.", name);
    return true;
  }
  const auto isSameKind = [name](const IPopup* popup) { return popup->PopupName() == name; };
  if (layer == CanvasParentName::INTERACT || std::ranges::none_of(OpenPopups(layer), isSameKind)) return false;
  GameLogger::LogWarning("Попап {} уже открыт в \"{}\".", name, layer);
  return true;
}

Object* UIFactory::ParentOf(CanvasParentName layer) const {
  for (const CanvasParentName candidate : {layer, CanvasParentName::DEFAULT}) {
    const auto found = canvasParents.find(candidate);
    if (found != canvasParents.end() && found->second) return found->second;
  }
  GameLogger::LogError("DEFAULT CanvasParentName не найден.");
  return nullptr;
}

UIFactory::Stack& UIFactory::LivingStack(CanvasParentName layer) {
  Stack& stack = popupStacks.at(static_cast<size_t>(layer));
  std::erase_if(stack, [](const Ref<IPopup>& popup) { return !popup.IsAlive(); });
  return stack;
}

void UIFactory::HandleClosed(IPopup& popup, CanvasParentName layer) {
  Stack& stack = LivingStack(layer);
  // Has to be read before the erase. With A beneath B, closing A leaves B as it is, while closing
  // B shows A, whose `Activate` then runs even if it ran before.
  const bool wasOnTop = !stack.empty() && stack.back() == &popup;
  std::erase(stack, &popup);
  if (layer == CanvasParentName::INTERACT) {
    GameLogger::Log("[UIFactory] INTERACT: осталось {} попапов.", stack.size());
  } else if (wasOnTop && !stack.empty()) {
    Show(*stack.back());
  }
}

}  // namespace cinder
