#pragma once

#include <vector>

#include "engine/scene/single_instance.h"
#include "game/vitals/feedback/damage_text.h"

namespace cinder {

class Template;

/// A fixed ring of floating numbers. It never grows: the oldest number is cut short for the newest. No two numbers
/// on show overlap: an older one is lifted clear of the newer ones, so that a hail of hits reads as a stack.
class DamageTextPoolManager : public Component, public SingleInstance<DamageTextPoolManager> {
 public:
  /// Shows the next number of the ring. Outside a raid there is none, and nothing shows.
  static void Show(float amount, Vec2 position, DamageTextType type);

  void Describe(Fields& fields) override;
  void OnAfterFrame(Seconds deltaTime) override;

  /// Becomes `Instance` and builds the ring.
  void Initialize();
  /// Builds the ring afresh: at the start of a raid.
  void InitializePool();
  /// The oldest number, hidden; null while the ring is empty.
  DamageText* GetDamageText();
  /// On the return to the lobby.
  void ClearPool();

 private:
  void AddNewToPool();
  /// Only for a ring that is not empty.
  DamageText& TakeOldest();

  const Template* damageTextPrefab = nullptr;
  int poolSize = 25;
  float spacing = 0.05F;  // units between two stacked numbers

  std::vector<Ref<DamageText>> _ring;
  std::vector<Rect> _placed;  // of the numbers already settled this frame
  size_t _oldest = 0;
};

}  // namespace cinder
