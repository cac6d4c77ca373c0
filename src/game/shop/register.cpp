/*
 * Enters the shop's types in the registry, one group for each area: the screen with its card and
 * idle pack, then chests, coins and daily items. It only adds types and creates no instances. Each
 * type is a template argument, hence the include of its header above.
 */
#include "game/shop/register.h"

#include "engine/content/type_registry.h"
#include "game/shop/chests/chest_info_popup.h"
#include "game/shop/chests/chest_level_config.h"
#include "game/shop/chests/chest_section.h"
#include "game/shop/chests/chest_section_manager.h"
#include "game/shop/coins/coin_section.h"
#include "game/shop/coins/coin_shop_manager.h"
#include "game/shop/daily/daily_item_slot.h"
#include "game/shop/daily/daily_items_manager.h"
#include "game/shop/daily/daily_items_section.h"
#include "game/shop/full_no_ads_shop_card.h"
#include "game/shop/idle_pack_controller.h"
#include "game/shop/shop_ui.h"

namespace cinder {

void RegisterShop(TypeRegistry& types) {
  types.Add<ShopUI, FullNoAdsShopCard, IdlePackController>();
  types.Add<ChestLevelConfig, ChestTables, ChestSection, ChestSectionManager, ChestInfoPopup>();
  types.Add<CoinSection, CoinShopManager>();
  types.Add<DailyItemsManager, DailyItemSlot, DailyItemsSection>();
}

}  // namespace cinder
