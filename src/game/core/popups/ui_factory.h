#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/single_instance.h"
#include "game/core/popups/popup.h"

namespace cinder {

class Template;

/// The template of each kind of popup.
class PopupTemplates : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  /// Null for a kind without one.
  const Template* Get(PopupsName name) const;

 private:
  std::map<PopupsName, const Template*> _objects;
};

/// Opens every popup, and keeps a stack of the open ones for each layer:
///
///     UIFactory::Instance->CreatePopup<MessagePopup>(PopupsName::Message, CanvasParentName::INTERACT,
///                                                    [](MessagePopup& toast) { toast.Show("Hello"); });
class UIFactory : public Component, public SingleInstance<UIFactory> {
 public:
  template <class T>
  using Initializer = std::function<void(T&)>;

  void Describe(Fields& fields) override;
  void Initialize();

  /// The initializer runs before the popup is shown, and may close it. Null if the popup was refused, or is no `T`.
  template <std::derived_from<IPopup> T = IPopup>
  T* CreatePopup(PopupsName name, CanvasParentName layer, std::type_identity_t<Initializer<T>> initializer = {},
                 bool immediatelyShow = true) {
    return dynamic_cast<T*>(Open(name, layer, ForAnyPopup(std::move(initializer)), immediatelyShow));
  }
  /// After `delay` seconds of game time; at once if that is 0 or less. Never, if `owner` has ended by then.
  template <std::derived_from<IPopup> T = IPopup>
  void CreatePopupWithDelay(Life owner, PopupsName name, Seconds delay, CanvasParentName layer,
                            std::type_identity_t<Initializer<T>> initializer = {}) {
    OpenAfter(owner, delay, name, layer, ForAnyPopup(std::move(initializer)));
  }

  bool HasActivePopups(CanvasParentName layer) const { return !OpenPopups(layer).empty(); }
  /// Oldest first, hidden ones included.
  std::vector<IPopup*> OpenPopups(CanvasParentName layer) const;

 private:
  using Stack = std::vector<Ref<IPopup>>;

  template <class T>
  static Initializer<IPopup> ForAnyPopup(Initializer<T> initializer) {
    return [initializer = std::move(initializer)](IPopup& popup) {
      auto* typed = dynamic_cast<T*>(&popup);
      if (typed != nullptr && initializer) initializer(*typed);
    };
  }

  IPopup* Open(PopupsName name, CanvasParentName layer, const Initializer<IPopup>& initializer, bool show);
  void OpenAfter(Life owner, Seconds delay, PopupsName name, CanvasParentName layer, Initializer<IPopup> initializer);
  bool Refuses(PopupsName name, CanvasParentName layer) const;
  Object* ParentOf(CanvasParentName layer) const;
  Stack& LivingStack(CanvasParentName layer);
  void HandleClosed(IPopup& popup, CanvasParentName layer);

  std::map<CanvasParentName, Ref<Object>> canvasParents;
  const PopupTemplates* _uiPrefabs = nullptr;

  std::array<Stack, 2> popupStacks;  // by layer, the newest last
};

}  // namespace cinder
