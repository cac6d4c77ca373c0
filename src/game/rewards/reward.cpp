/*
 * Pays and displays two kinds of reward: currency through CurrenciesController, and fragments
 * through the equipment progression. SpawnUI remembers the tile it made, from which the claim
 * later starts the flight. Currency overrides Grant so that its counter lags until landing;
 * fragments use the base version, which pays at once and returns an empty callback.
 */
#include "game/rewards/reward.h"

#include "game/core/game_logger.h"
#include "game/core/wallet/currency_sprites_data.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/items/progression/item_progress.h"
#include "game/rewards/fragment_item_ui.h"

namespace cinder {

CurrencyReward::CurrencyReward(CurrencyType type, int amount, const EquipmentProgressionSystem& equipment)
    : _type(type), _amount(amount), _icon(equipment.CurrencyData()->GetSprite(type)) {}

void CurrencyReward::SpawnUI(Object& parent, const Template& tile) {
  auto& view = Instantiate<FragmentItemUI>(tile, &parent);
  view.SetData(_icon, _amount);
  _uiObj = view.GetObject();
}

void CurrencyReward::Distribute(int multiplier) { CurrenciesController::Instance->Add(_type, multiplier * _amount); }

std::function<void()> CurrencyReward::Grant(int multiplier) {
  return CurrenciesController::Instance->AddShownLater(_type, multiplier * _amount);
}

// The item is drawn once, here, so the tile and the payment concern the same one.
FragmentReward::FragmentReward(CardRarity rarity, int count, EquipmentProgressionSystem& equipment)
    : FragmentReward(equipment.GetRandomItemByRarity(rarity), count, equipment) {
  if (_item == nullptr) GameLogger::LogWarning("[FragmentReward] нет разблокированных предметов rarity={}", rarity);
}

void FragmentReward::SpawnUI(Object& parent, const Template& tile) {
  // No tile is made, so UiObject stays null and the claim lands this reward without a flight.
  if (_item == nullptr) return;
  auto& view = Instantiate<FragmentItemUI>(tile, &parent);
  view.SetData(*_item, _count);
  _uiObj = view.GetObject();
}

void FragmentReward::Distribute(int multiplier) {
  // The multiplier affects only the payment: 5 fragments granted threefold add 15, while
  // VisualAmount stays 5.
  if (_item != nullptr) _equipment.AddFragments(_item->Type(), multiplier * _count);
}

const Sprite* FragmentReward::FlyIcon() const { return _item != nullptr ? _item->FragmentIcon() : nullptr; }

CardRarity FragmentReward::Rarity() const { return _item != nullptr ? _item->Rarity() : CardRarity::Green; }

}  // namespace cinder
