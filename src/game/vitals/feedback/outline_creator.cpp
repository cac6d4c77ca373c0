/*
 * Adds a child object that draws the outline sprite with its own material, and destroys it on
 * request. Whether an outline exists is judged by the child being alive, so the reference need not
 * be cleared.
 */
#include "game/vitals/feedback/outline_creator.h"

#include "engine/content/fields.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "game/core/game_logger.h"

namespace cinder {

void OutlineCreator::Describe(Fields& fields) {
  fields("outlineSprite", outlineSprite);
  fields("outlineMaterial", outlineMaterial);
}

void OutlineCreator::CreateOutline() {
  if (HasOutline()) return;
  // Checked before the child is created, so a failure leaves no empty object behind.
  if (outlineSprite == nullptr || outlineMaterial == nullptr) {
    GameLogger::LogError("[OutlineCreator] на «{}»: невозможно создать обводку, не задан {}.", GetObject().Name(),
                         outlineSprite == nullptr ? "_outlineSprite" : "_outlineMaterial");
    return;
  }
  _outlineInstance = Object::Create("OutlineInstance", &GetObject());
  auto& outline = _outlineInstance->Add<SpriteRenderer>();
  outline.SetSprite(outlineSprite);
  outline.SetMaterial(outlineMaterial);
  // Copied once at creation; a later change of the owner's order does not reach the outline.
  if (const auto* own = GetObject().Get<SpriteRenderer>()) outline.SetSortingOrder(own->SortingOrder());
}

void OutlineCreator::ClearOutline() {
  if (HasOutline()) _outlineInstance->Destroy();
}

}  // namespace cinder
