/*
 * Maps a mood to a sprite through a face asset and puts that sprite on the soldier's renderer.
 */
#include "game/combat/enemies/soldiers/enemy_eyes.h"

#include "engine/content/fields.h"
#include "engine/render/drawables/sprite_renderer.h"

namespace cinder {

void EnemyFaceConfig::Describe(Fields& fields) { fields("faceSprites", faceSprites); }

const Sprite* EnemyFaceConfig::SpriteOf(FaceType faceType) const {
  const auto found = faceSprites.find(faceType);
  return found != faceSprites.end() ? found->second : nullptr;
}

void EnemyEyes::Describe(Fields& fields) {
  fields.Required("spriteRenderer", spriteRenderer);
  fields.Required("faceConfig", faceConfig);
}

void EnemyEyes::SetFace(FaceType faceType) {
  const Sprite* sprite = faceConfig->SpriteOf(faceType);
  // A face without a sprite changes neither the picture nor `_currentFace`, so the reported face
  // does not run ahead of the renderer.
  if (sprite == nullptr) return;
  spriteRenderer->SetSprite(sprite);
  _currentFace = faceType;
}

}  // namespace cinder
