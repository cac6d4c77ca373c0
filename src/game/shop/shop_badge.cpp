/*
 * Checks the three giveaways in turn and stops at the first that is free. The large chest counts
 * as free when no timer runs under its key.
 */
#include "game/shop/shop_badge.h"

#include "game/core/timers/timer_service.h"
#include "game/shop/chests/chest_section_manager.h"
#include "game/shop/coins/coin_shop_manager.h"
#include "game/shop/daily/daily_items_manager.h"

namespace cinder {

bool HasAnyFree() {
  return DailyItemsManager::Instance->IsSpecialFreeAvailable() ||
         !TimerService::Instance->HasTimer(ChestSectionManager::LargeTimerKey) || CoinShopManager::IsAvailable();
}

}  // namespace cinder
