/*
 * Reads an enemy's base numbers and derives stronger ones for a later chapter and level. Scaling
 * returns a copy, so the base numbers can be scaled again without compounding.
 */
#include "game/combat/enemies/enemy_data.h"

#include "engine/content/fields.h"

namespace cinder {

void EnemyData::Describe(Fields& fields) {
  fields("Health", Health);
  fields("Damage", Damage);
  fields("BulletSpeed", BulletSpeed);
  fields("Experience", Experience);
}

EnemyData EnemyData::ScaledFor(int chapterNumber, int levelNumber) const {
  const auto laterChapters = static_cast<float>(chapterNumber - 1);
  const auto laterLevels = static_cast<float>(levelNumber - 1);
  // The first chapter's enemies are meant to be tougher than the second's.
  const float chapterHealth = chapterNumber == 1 ? 1.4F : 1 + 0.25F * laterChapters;
  const float chapterDamage = 1 + 0.2F * laterChapters;

  EnemyData scaled = *this;
  // Rounded once, after both factors. In chapter 3, level 2, a health of 100 becomes 1.2 * 1.5 *
  // 100 = 180, and a damage of 10 becomes 1.1 * 1.4 * 10 = 15.4, hence 15.
  scaled.Health = RoundToInt((1 + 0.2F * laterLevels) * (chapterHealth * static_cast<float>(Health)));
  scaled.Damage = RoundToInt((1 + 0.1F * laterLevels) * (chapterDamage * static_cast<float>(Damage)));
  return scaled;
}

}  // namespace cinder
