/*
 * Switches between the root canvases and tells other code where to put a screen's content.
 * `Initialize` claims the single instance and fits the notch panels, and each update checks
 * whether they need fitting again. The canvases come from a map filled through `Describe`, which
 * both the switching and the parent lookup read.
 */
#include "game/core/canvases/ui_controller.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "game/core/game_logger.h"

namespace cinder {

void CanvasData::Describe(Fields& fields) {
  fields.Required("canvas", canvas);
  fields("parentTransform", parentTransform);
}

void UIController::Describe(Fields& fields) {
  fields("notchSaveArea", notchSaveArea);
  fields("canvasDataList", canvasDataList);
  fields("bottomPanelCanvas", bottomPanelCanvas);
  fields("interactZoneCanvas", interactZoneCanvas);
  fields("bottomPaddingAdjuster", bottomPaddingAdjuster);
}

void UIController::Initialize() {
  if (!ClaimInstance()) return;
  // Measured first, so that the adjuster receives an area that is already up to date.
  notchSaveArea.Refresh();
  if (bottomPaddingAdjuster) bottomPaddingAdjuster->Initialize(notchSaveArea);
}

void UIController::OnUpdate(Seconds /*deltaTime*/) { notchSaveArea.Refresh(); }

void UIController::SwitchCanvas(CanvasType type) {
  // Visits every entry, so a type that is not in the map leaves all of these canvases hidden.
  for (const auto& [candidate, data] : canvasDataList) data.canvas->GetObject().SetActive(candidate == type);
  if (bottomPanelCanvas) bottomPanelCanvas->GetObject().SetActive(type != CanvasType::Raid);
}

Object* UIController::GetCanvasParent(CanvasType type) const {
  const auto found = canvasDataList.find(type);
  if (found == canvasDataList.end()) {
    GameLogger::LogError("UIController: не найден ни ParentTransform, ни Canvas для {}", type);
    return nullptr;
  }
  const CanvasData& data = found->second;
  // Without a parent of its own, content goes straight under the canvas object.
  return data.parentTransform ? data.parentTransform.get() : &data.canvas->GetObject();
}

void UIController::SetOverrideSorting(bool enabled, int sortingOrder) {
  if (!interactZoneCanvas) {
    GameLogger::LogWarning("UIController: interactZoneCanvas не задан.");
    return;
  }
  interactZoneCanvas->SetOverrideSorting(enabled, sortingOrder);
}

}  // namespace cinder
