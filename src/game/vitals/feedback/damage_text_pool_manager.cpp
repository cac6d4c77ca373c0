#include "game/vitals/feedback/damage_text_pool_manager.h"

#include "engine/content/fields.h"

namespace cinder {

void DamageTextPoolManager::Show(float amount, Vec2 position, DamageTextType type) {
  if (DamageText* number = Instance ? Instance->GetDamageText() : nullptr) number->Show(amount, position, type);
}

void DamageTextPoolManager::Describe(Fields& fields) {
  fields.Required("damageTextPrefab", damageTextPrefab);
  fields("poolSize", poolSize);
}

void DamageTextPoolManager::Initialize() {
  if (ClaimInstance()) InitializePool();
}

void DamageTextPoolManager::InitializePool() {
  ClearPool();
  for (int i = 0; i < poolSize; ++i) AddNewToPool();
}

void DamageTextPoolManager::AddNewToPool() {
  auto& number = Instantiate<DamageText>(*damageTextPrefab, &GetObject());
  number.GetObject().SetActive(false);
  _ring.emplace_back(number);
}

DamageText* DamageTextPoolManager::GetDamageText() {
  if (_ring.empty()) return nullptr;
  DamageText& number = *_ring[_oldest];
  _oldest = (_oldest + 1) % _ring.size();
  number.GetObject().SetActive(false);
  return &number;
}

void DamageTextPoolManager::ClearPool() {
  for (const auto& number : _ring) number->GetObject().Destroy();
  _ring.clear();
  _oldest = 0;
}

}  // namespace cinder
