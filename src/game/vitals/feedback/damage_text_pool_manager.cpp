#include "game/vitals/feedback/damage_text_pool_manager.h"

#include "engine/content/fields.h"

namespace cinder {

void DamageTextPoolManager::Show(float amount, Vec2 position, DamageTextType type) {
  if (Instance == nullptr || Instance->_ring.empty()) return;
  DamageText& number = Instance->TakeOldest();
  // In a hail of hits most numbers are taken again in the frame that showed them, before anyone saw them. Such a one
  // only starts again: switching it off and on would change nothing, and costs a crowd's every hit.
  if (!number.IsFresh()) number.GetObject().SetActive(false);
  number.Show(amount, position, type);
}

void DamageTextPoolManager::Describe(Fields& fields) {
  fields.Required("damageTextPrefab", damageTextPrefab);
  fields("poolSize", poolSize);
  fields("spacing", spacing);
}

// The newest number stays on its path; each older one, newest first, rises above whatever newer one it would cover.
void DamageTextPoolManager::OnAfterFrame(Seconds /*deltaTime*/) {
  _placed.clear();
  for (size_t back = 1; back <= _ring.size(); ++back) {
    DamageText& number = *_ring[(_oldest + _ring.size() - back) % _ring.size()];
    if (!number.GetObject().IsActive()) continue;
    Rect bounds = number.Bounds();
    // Each lift leaves the number wholly above the one it cleared, so this ends within as many rounds as are placed.
    for (auto covered = _placed.begin(); covered != _placed.end();) {
      if (!covered->Overlaps(bounds)) {
        ++covered;
        continue;
      }
      number.Lift(covered->Max().y + spacing - bounds.min.y);
      bounds = number.Bounds();
      covered = _placed.begin();
    }
    _placed.push_back(bounds);
  }
}

void DamageTextPoolManager::Initialize() {
  if (ClaimInstance()) InitializePool();
}

void DamageTextPoolManager::InitializePool() {
  ClearPool();
  for (int i = 0; i < poolSize; ++i) AddNewToPool();
  _placed.reserve(_ring.size());
}

void DamageTextPoolManager::AddNewToPool() {
  auto& number = Instantiate<DamageText>(*damageTextPrefab, &GetObject());
  number.GetObject().SetActive(false);
  _ring.emplace_back(number);
}

DamageText* DamageTextPoolManager::GetDamageText() {
  if (_ring.empty()) return nullptr;
  DamageText& number = TakeOldest();
  number.GetObject().SetActive(false);
  return &number;
}

DamageText& DamageTextPoolManager::TakeOldest() {
  DamageText& number = *_ring[_oldest];
  _oldest = (_oldest + 1) % _ring.size();
  return number;
}

void DamageTextPoolManager::ClearPool() {
  for (const auto& number : _ring) number->GetObject().Destroy();
  _ring.clear();
  _oldest = 0;
}

}  // namespace cinder
