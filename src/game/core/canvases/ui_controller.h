#pragma once

#include <map>

#include "engine/base/named_enum.h"
#include "engine/scene/single_instance.h"
#include "game/core/canvases/notch_save_area.h"

namespace cinder {

class Canvas;

/// `Battle` is the lobby.
NAMED_ENUM(CanvasType, Battle, Equip, Shop, Raid);

/// Whatever keeps the bottom of the screen free for the banner.
class IBottomPaddingAdjuster {
 public:
  virtual ~IBottomPaddingAdjuster() = default;

  virtual void Initialize(NotchSaveArea& notchSaveArea) = 0;
};

/// One screen's root canvas, and where its content goes if not straight beneath it.
struct CanvasData {
  Ref<Canvas> canvas;
  Ref<Object> parentTransform;

  void Describe(Fields& fields);
};

/// Owns the root canvases of the four screens, and shows one at a time.
class UIController : public Component, public SingleInstance<UIController> {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate(Seconds deltaTime) override;

  void Initialize();
  /// The bottom menu shows with every screen but the raid.
  void SwitchCanvas(CanvasType type);
  Object* GetCanvasParent(CanvasType type) const;
  /// Gives the `INTERACT` layer a draw order of its own, or takes it away.
  void SetOverrideSorting(bool enabled, int sortingOrder);

 private:
  NotchSaveArea notchSaveArea;
  std::map<CanvasType, CanvasData> canvasDataList;
  Ref<Canvas> bottomPanelCanvas;
  Ref<Canvas> interactZoneCanvas;
  Ref<IBottomPaddingAdjuster> bottomPaddingAdjuster;
};

}  // namespace cinder
