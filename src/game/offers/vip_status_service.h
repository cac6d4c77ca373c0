#pragma once

#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/single_instance.h"

namespace cinder {

class EquipmentProgressionSystem;

/// The VIP status: the second advert slot for good, and a grant of currencies.
class VipStatusService : public Component, public SingleInstance<VipStatusService> {
 public:
  static constexpr std::string_view KEY_PURCHASED = "VipStatus.Purchased";

  Signal<> OnPurchased;

  void Describe(Fields& fields) override;
  void Initialize();

  /// Grants the status, unless that has been done.
  void Purchase();
  bool IsVip() const { return _isVip; }

  int ADTicketsReward() const { return adTicketsReward; }
  int MegaChestReward() const { return megaChestReward; }
  int CoinsReward() const { return coinsReward; }

 private:
  void Grant();

  int adTicketsReward = 10;
  int megaChestReward = 3;
  int coinsReward = 1500;
  EquipmentProgressionSystem* _equipment = nullptr;

  bool _isVip = false;
};

}  // namespace cinder
