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
  template <std::derived_from<Popup> T = Popup>
  T* CreatePopup(PopupsName name, CanvasParentName layer, std::type_identity_t<Initializer<T>> initializer = {},
                 bool immediatelyShow = true) {
    return dynamic_cast<T*>(Open(name, layer, ForAnyPopup(std::move(initializer)), immediatelyShow));
  }
  /// After `delay` seconds of game time; at once if that is 0 or less. Never, if `owner` has ended by then.
  template <std::derived_from<Popup> T = Popup>
  void CreatePopupWithDelay(Life owner, PopupsName name, Seconds delay, CanvasParentName layer,
                            std::type_identity_t<Initializer<T>> initializer = {}) {
    OpenAfter(owner, delay, name, layer, ForAnyPopup(std::move(initializer)));
  }

  bool HasActivePopups(CanvasParentName layer) const { return !OpenPopups(layer).empty(); }
  /// Oldest first, hidden ones included.
  std::vector<Popup*> OpenPopups(CanvasParentName layer) const;

 private:
  using Stack = std::vector<Ref<Popup>>;

  template <class T>
  static Initializer<Popup> ForAnyPopup(Initializer<T> initializer) {
    return [initializer = std::move(initializer)](Popup& popup) {
      auto* typed = dynamic_cast<T*>(&popup);
      if (typed != nullptr && initializer) initializer(*typed);
    };
  }

  Popup* Open(PopupsName name, CanvasParentName layer, const Initializer<Popup>& initializer, bool show);
  void OpenAfter(Life owner, Seconds delay, PopupsName name, CanvasParentName layer, Initializer<Popup> initializer);
  bool Refuses(PopupsName name, CanvasParentName layer) const;
  Object* ParentOf(CanvasParentName layer) const;
  Stack& LivingStack(CanvasParentName layer);
  void HandleClosed(Popup& popup, CanvasParentName layer);

  std::map<CanvasParentName, Ref<Object>> canvasParents;
  const PopupTemplates* _uiPrefabs = nullptr;

  std::array<Stack, 2> popupStacks;  // by layer, the newest last
};

}  // namespace cinder
