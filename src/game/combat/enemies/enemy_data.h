#pragma once

namespace cinder {

class Fields;

/// An enemy's numbers.
struct EnemyData {
  void Describe(Fields& fields);
  /// These numbers in a given chapter and level, both counted from 1. Only health and damage grow.
  EnemyData ScaledFor(int chapterNumber, int levelNumber) const;

  int Health = 100;
  int Damage = 10;        // of a shot, and of a ram
  float BulletSpeed = 5;  // units a second
  int Experience = 50;
};

}  // namespace cinder
