#include "game/adverts/canvas_bottom_padding_adjuster.h"

#include "engine/content/fields.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "game/adverts/ads_service.h"
#include "game/core/vornhale/initializer.h"
#include "services/mediation.h"

namespace cinder {
namespace {

/// In pixels. The banner stands on the gesture bar, so that is part of it.
float BannerSpace() { return IMediation::Instance->BannerHeight() + Screen::SafeArea().min.y; }

/// Puts the rectangle's bottom edge `margin` above its lower anchor, and leaves its top edge where it is.
void SetBottomOffset(Object& object, float margin) {
  Frame frame = object.GetFrame();
  const Vec2 position = object.LocalPosition();
  const float top = position.y + frame.size.y * (1 - frame.pivot.y);
  frame.size.y = top - margin;
  object.SetFrame(frame);
  object.SetLocalPosition({position.x, margin + frame.size.y * frame.pivot.y});
}

}  // namespace

void CanvasBottomPaddingAdjuster::Describe(Fields& fields) { fields("canvases", canvases); }

void CanvasBottomPaddingAdjuster::Initialize(NotchSaveArea& notchSaveArea) {
  _notchSaveArea = &notchSaveArea;
  AdsService::Instance->OnFullNoAdsPurchased.Subscribe(this, [this] {
    GiveSpaceBack();
    SetEnabled(false);
  });

  if (AdsService::Instance->IsFullNoAds()) {
    GiveSpaceBack();
    SetEnabled(false);
  } else if (Vornhale::Initializer::SimulateAds || !IMediation::Instance) {
    GiveSpaceBack();
  } else {
    _keepsSpace = true;
    _notchSaveArea->SetUseBottomSafeArea(false);
    ApplyBottomMargin(BannerSpace());
  }
}

void CanvasBottomPaddingAdjuster::OnUpdate(Seconds /*deltaTime*/) {
  // A window can be resized, and a phone's gesture bar can come and go.
  if (_keepsSpace && BannerSpace() / Canvas::Scale() != _margin) ApplyBottomMargin(BannerSpace());
}

void CanvasBottomPaddingAdjuster::GiveSpaceBack() {
  _keepsSpace = false;
  _notchSaveArea->SetUseBottomSafeArea(true);
  ApplyBottomMargin(0);
}

void CanvasBottomPaddingAdjuster::ApplyBottomMargin(float pixels) {
  _margin = pixels / Canvas::Scale();
  for (const Ref<Object>& canvas : canvases) SetBottomOffset(*canvas, _margin);
}

}  // namespace cinder
