/*
 * Scrolls a level's background behind the train and shows stars at night. `Initialize` must run
 * first: it places the static layers and measures and lays out the repeating ones.
 * `UpdateParallax` then passes the distance moved and the target's position to each layer. The
 * stars work apart from this, driven by the night signal while the component is enabled.
 */
#include "game/levels/parallax.h"

#include "engine/content/fields.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "game/core/game_logger.h"
#include "game/levels/level_controller.h"
#include "game/train/train_movement.h"
#include "game/train/train_player.h"

namespace cinder {
namespace {

void SetLocalX(Object& object, float x) { object.SetLocalPosition({x, object.LocalPosition().y}); }

void LayOutCopies(ParallaxLayer& layer) {
  if (!layer.sprite1 || !layer.sprite2) {
    GameLogger::LogError("ParallaxLayer (Repeating): требуется задать оба спрайта!");
    return;
  }
  if (const auto* renderer = layer.sprite1->Get<SpriteRenderer>()) {
    layer.spriteWidth = renderer->Bounds().size.x;
  } else {
    GameLogger::LogError("ParallaxLayer (Repeating): не найден Renderer на sprite1!");
  }
  layer.currentOffset = 0;
  SetLocalX(*layer.sprite1, 0);
  // The second copy waits one width to the left, ready to fill the gap as the first scrolls right.
  SetLocalX(*layer.sprite2, -layer.spriteWidth);
}

}  // namespace

void ParallaxLayer::Describe(Fields& fields) {
  fields("layerType", layerType);
  fields("staticTransform", staticTransform);
  fields("sprite1", sprite1);
  fields("sprite2", sprite2);
  fields("parallaxFactor", parallaxFactor);
  fields("offset", offset);
  fields("useNegativePlayerSpeed", useNegativePlayerSpeed);
}

void ParallaxLayer::Initialize(Vec2 target) {
  // Read once, so later changes of speed do not alter the factor.
  if (useNegativePlayerSpeed && TrainPlayer::Instance)
    parallaxFactor = -TrainPlayer::Instance->MovementController().MoveSpeed();
  if (layerType != LayerType::Static) {
    LayOutCopies(*this);
  } else if (staticTransform) {
    staticTransform->SetPosition(target + offset);
  } else {
    GameLogger::LogWarning("ParallaxLayer (Static): не задан staticTransform!");
  }
}

void ParallaxLayer::UpdateLayer(float deltaX, Vec2 target) {
  const bool repeats = layerType != LayerType::Static;
  if (repeats && (!sprite1 || !sprite2)) return;
  if (staticTransform) staticTransform->SetPosition(target + offset);
  // The width stays 0 when no renderer was found, and the division below needs it above 0.
  if (!repeats || spriteWidth <= 0) return;

  currentOffset += parallaxFactor * deltaX;
  // With a width of 10, an offset of 23 gives lap 2 and remainder 3: `sprite1` stands at 3 and
  // `sprite2` at -7. At 33 the lap is odd, so they swap places. `floor` keeps the remainder
  // positive when scrolling left: -4 gives lap -1 and remainder 6, which leaves `sprite1` at -4.
  const float laps = std::floor(currentOffset / spriteWidth);
  const float remainder = currentOffset - laps * spriteWidth;
  const bool firstLeads = std::fmod(laps, 2.F) == 0;
  SetLocalX(firstLeads ? *sprite1 : *sprite2, remainder);
  SetLocalX(firstLeads ? *sprite2 : *sprite1, remainder - spriteWidth);
}

void ParallaxController::Describe(Fields& fields) {
  fields("layers", layers);
  fields("starsParticle", starsParticle);
}

void ParallaxController::OnEnable() {
  LevelController::OnNightModeChanged.Subscribe(WhileEnabled(), [this](bool night) { ShowStars(night); });
}

void ParallaxController::Initialize(Vec2 target) {
  for (ParallaxLayer& layer : layers) layer.Initialize(target);
}

void ParallaxController::UpdateParallax(float deltaX, Vec2 target) {
  for (ParallaxLayer& layer : layers) layer.UpdateLayer(deltaX, target);
}

void ParallaxController::ShowStars(bool night) {
  if (!starsParticle) return;
  if (night) {
    starsParticle->Play();
  } else {
    starsParticle->Stop();
    starsParticle->Clear();
  }
}

}  // namespace cinder
