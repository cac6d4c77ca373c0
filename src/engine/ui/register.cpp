/*
 * Makes the UI components known to the registry, grouped as canvases and graphics, controls, and
 * layouts. Bases such as `Layout` and `LineLayout` stay out, since neither can be created by
 * itself: one is abstract, the other's constructor is protected.
 */
#include "engine/ui/register.h"

#include "engine/content/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/double_tap_guard.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/dim_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace cinder {

void RegisterUi(TypeRegistry& types) {
  types.Add<Canvas, CanvasGroup, Clipper, Image, Label, DimMask>();
  types.Add<Button, DoubleTapGuard, Slider, InputField, ScrollView>();
  types.Add<HorizontalLayout, VerticalLayout, GridLayout, IgnoreLayout, SafeArea>();
}

}  // namespace cinder
