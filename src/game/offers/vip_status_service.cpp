/*
 * Keeps the one-time VIP purchase: a saved flag is read at start-up, and buying sets it, opens the
 * advert slot and pays out the currencies. Initialize has to run before Purchase, because the flag
 * starts as false and an owner would otherwise be paid again.
 */
#include "game/offers/vip_status_service.h"

#include "game/core/wallet/currencies_controller.h"
#include "game/items/progression/equipment_progression_system.h"

namespace cinder {

void VipStatusService::Describe(Fields& fields) {
  fields("adTicketsReward", adTicketsReward);
  fields("megaChestReward", megaChestReward);
  fields("coinsReward", coinsReward);
  fields.Required("_equipment", _equipment);
}

void VipStatusService::Initialize() {
  if (ClaimInstance()) _isVip = SaveController::Instance->LoadData(KEY_PURCHASED, false);
}

void VipStatusService::Purchase() {
  if (_isVip) return;
  // The flag blocks any later grant, so it has to be written together with the slot and the
  // currencies: a flag saved alone would cost the player the rest.
  SaveController::Instance->InOneWrite([this] { Grant(); });
  OnPurchased.Raise();
}

void VipStatusService::Grant() {
  _isVip = true;
  SaveController::Instance->SaveData(KEY_PURCHASED, true);
  _equipment->UnlockAdSlotPermanent(EquipmentProgressionSystem::VipSlotIndex);
  CurrenciesController& wallet = *CurrenciesController::Instance;
  wallet.Add(CurrencyType::ADTicket, adTicketsReward);
  wallet.Add(CurrencyType::MegaChestTicket, megaChestReward);
  wallet.Add(CurrencyType::Coin, coinsReward);
}

}  // namespace cinder
