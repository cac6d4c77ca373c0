/*
 * Draws props along the ground and switches a landscape between day and night. The scatter stores
 * no props: each draw derives the visible ones again from the seed and the stretch number. The
 * night look reacts to the level's night signal while enabled.
 */
#include "game/levels/scenery.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "game/levels/ground_line.h"
#include "game/levels/level_controller.h"

namespace cinder {

void PropScatter::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields.Required("ground", ground);
  fields.Required("sprites", sprites);
  fields("seed", seed);
  fields("spacing", spacing);
  fields("height", height);
  fields("scale", scale);
}

void PropScatter::Validate() {
  // `Draw` divides by the spacing and picks from the list, so neither may be empty or 0.
  if (sprites.empty() || spacing <= 0) throw ContentError("a scatter needs sprites, and a spacing above 0");
}

void PropScatter::Draw(Painter& painter) const {
  const Rect visible = painter.VisibleRect();
  // A prop may reach in from the stretch on either side.
  const auto first = static_cast<int>(std::floor(visible.min.x / spacing)) - 1;
  const auto last = static_cast<int>(std::floor(visible.Max().x / spacing)) + 1;
  for (int stretch = first; stretch <= last; ++stretch) {
    // The seed fills the upper 32 bits and the stretch the lower. The unsigned cast keeps a
    // negative stretch, such as -1, from spilling into the seed's half. The order of the rolls
    // below matters too: another roll in between would change the props.
    Random dice((static_cast<uint64_t>(seed) << 32U) + static_cast<uint32_t>(stretch));
    const Sprite& sprite = *dice.Pick(sprites);
    // With a spacing of 5, stretch 2 puts its prop between 11 and 14.
    const float x = (static_cast<float>(stretch) + dice.Range(0.2F, 0.8F)) * spacing;
    const Vec2 foot{x, ground->HeightAt(x) + height.GetRandomValue(dice)};
    const float size = scale.GetRandomValue(dice);
    const Rect box = sprite.WorldBox();
    painter.Draw(sprite, {foot + box.min * size, box.size * size}, GetBrush());
  }
}

void NightLook::Describe(Fields& fields) {
  fields("tint", tint);
  fields("tinted", tinted);
  fields("dayOnly", dayOnly);
  fields("nightOnly", nightOnly);
}

void NightLook::OnEnable() {
  LevelController::OnNightModeChanged.Subscribe(WhileEnabled(), [this](bool night) { Apply(night); });
}

void NightLook::Apply(bool night) {
  for (const auto& object : tinted) {
    for (Drawable* drawable : object->GetAllInChildren<Drawable>()) drawable->SetColor(night ? tint : Color::White);
  }
  for (const auto& object : dayOnly) object->SetActive(!night);
  for (const auto& object : nightOnly) object->SetActive(night);
}

}  // namespace cinder
