/*
 * Opens the chest-reward popup on the default canvas with small fragments split up, and reports
 * whether one is already open there. A null popup from the factory becomes false.
 */
#include "game/shop/reward_pack.h"

#include "game/core/popups/ui_factory.h"
#include "game/rewards/claim_popup.h"
#include "game/rewards/reward_factory.h"

namespace cinder {

bool CanOpenPack() {
  return std::ranges::none_of(UIFactory::Instance->OpenPopups(CanvasParentName::DEFAULT),
                              [](const IPopup* popup) { return popup->PopupName() == PopupsName::ChestReward; });
}

bool OpenPack(const Rewards& rewards, EquipmentProgressionSystem& equipment) {
  // Captures by reference, so it may be used only during this call.
  const auto fill = [&](ChestRewardPopup& popup) {
    popup.InitializePaidFor(RewardSplitter::SplitSmallFragments(rewards, equipment));
  };
  return UIFactory::Instance->CreatePopup<ChestRewardPopup>(PopupsName::ChestReward, CanvasParentName::DEFAULT, fill) !=
         nullptr;
}

}  // namespace cinder
