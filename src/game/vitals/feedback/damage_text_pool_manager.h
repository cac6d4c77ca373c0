#pragma once

#include <vector>

#include "engine/scene/single_instance.h"
#include "game/vitals/feedback/damage_text.h"

namespace cinder {

class Template;

/// A fixed ring of floating numbers. It never grows: the oldest number is cut short for the newest.
class DamageTextPoolManager : public Component, public SingleInstance<DamageTextPoolManager> {
 public:
  /// Shows the next number of the ring. Outside a raid there is none, and nothing shows.
  static void Show(float amount, Vec2 position, DamageTextType type);

  void Describe(Fields& fields) override;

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

  const Template* damageTextPrefab = nullptr;
  int poolSize = 25;

  std::vector<Ref<DamageText>> _ring;
  size_t _oldest = 0;
};

}  // namespace cinder
