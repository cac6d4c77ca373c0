/*
 * Shows the contents of both chests at one level, with arrows to move between levels. Initialize
 * wires the buttons and draws the first level; after that each arrow goes through Step to Show,
 * which limits the level, updates the arrows and refills both containers.
 */
#include "game/shop/chests/chest_info_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/core/sound/sounds.h"
#include "game/core/wallet/currency_sprites_data.h"
#include "game/rewards/fragment_item_ui.h"

namespace cinder {

void ChestInfoPopup::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("leftArrow", leftArrow);
  fields.Required("rightArrow", rightArrow);
  fields.Required("levelText", levelText);
  fields.Required("largeContainer", largeContainer);
  fields.Required("megaContainer", megaContainer);
  fields.Required("fragmentItemPrefab", fragmentItemPrefab);
  fields.Required("closeButton", closeButton);
  fields.Required("tables", tables);
  fields.Required("_spriteData", _spriteData);
}

void ChestInfoPopup::Initialize(int startLevel) {
  leftArrow->OnClick.Subscribe(this, [this] { Step(-1); });
  rightArrow->OnClick.Subscribe(this, [this] { Step(1); });
  CloseOn(*closeButton);
  Show(startLevel);
}

void ChestInfoPopup::Step(int levels) {
  Show(_currentLevel + levels);
  UiSound::Click();
}

void ChestInfoPopup::Show(int level) {
  // With 10 levels, 12 becomes 10 and 0 becomes 1, so Step can add or subtract without checking.
  // The lower limit is applied last, so the level is at least 1 whatever the tables report.
  _currentLevel = std::max(std::min(level, tables->LastLevel()), 1);
  levelText->SetText(fmt::format("LV.{}", _currentLevel));
  leftArrow->SetInteractable(_currentLevel > 1);
  rightArrow->SetInteractable(_currentLevel < tables->LastLevel());
  Fill(*largeContainer, ShopChest::Large);
  Fill(*megaContainer, ShopChest::Mega);
}

void ChestInfoPopup::Fill(Object& container, ShopChest chest) const {
  // The items of the level shown before go first, or the new ones would pile up beside them.
  container.DestroyChildren();
  for (const ChestRewardEntry& entry : tables->Contents(chest, _currentLevel)) {
    // A currency entry is pictured by its currency type, and any other entry by the rarity of its
    // fragment.
    const Sprite* icon =
        entry.isCurrency ? _spriteData->GetSprite(entry.currencyType) : _spriteData->GetFragmentSprite(entry.rarity);
    Instantiate<FragmentItemUI>(*fragmentItemPrefab, &container).SetData(icon, entry.amount);
  }
}

}  // namespace cinder
