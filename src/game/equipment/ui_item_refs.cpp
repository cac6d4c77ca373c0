/*
 * Fills an item's card from its progress. `UpdateState` first sets what does not depend on the
 * lock, then takes either the locked or the unlocked path, and last greys the card and fits the
 * fragment text to the icon. Both paths end in `ShowBar` and `ShowArrow`, which choose the bar's
 * fill and swap the fragment icon for a bobbing arrow. It can be called again and again on one
 * card, because the text's place is worked out from a remembered original and a running arrow is
 * left to run.
 */
#include "game/equipment/ui_item_refs.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "game/cards/views/card_icon_display.h"
#include "game/core/wallet/currency_sprites_data.h"
#include "game/core/widgets/gray_scale_toggle.h"
#include "game/items/item_config_group.h"
#include "game/items/progression/item_progress.h"

namespace cinder {
namespace {

constexpr float ArrowRise = 10;  // canvas units
constexpr Seconds ArrowRiseTime = 0.5F;

}  // namespace

void UIItemRefs::Describe(Fields& fields) {
  fields.Required("itemNameText", itemNameText);
  fields.Required("itemLevelText", itemLevelText);
  fields.Required("itemFragText", itemFragText);
  fields.Required("itemIcon", itemIcon);
  fields.Required("rarityImage", rarityImage);
  fields.Required("shapeIconImage", shapeIconImage);
  fields.Required("cardIconLibrary", cardIconLibrary);
  fields.Required("itemConfigGroup", itemConfigGroup);
  fields.Required("fragmentsSlider", fragmentsSlider);
  fields.Required("greenFillSprite", greenFillSprite);
  fields.Required("yellowFillSprite", yellowFillSprite);
  fields.Required("arrowIcon", arrowIcon);
  fields.Required("fragmentIconImage", fragmentIconImage);
  fields.Required("currencySprites", currencySprites);
  fields("grayToggles", grayToggles);
  fields("fragTextInset", fragTextInset);
}

void UIItemRefs::UpdateState(const ItemProgress& item) {
  ShowKind(item);
  if (item.IsUnlocked()) {
    ShowProgress(item);
  } else {
    ShowLocked(item);
  }
  for (GrayScaleToggle* toggle : grayToggles) toggle->SetGray(!item.IsUnlocked());
  MakeRoomForIcon(item.IsUnlocked());
}

void UIItemRefs::ShowKind(const ItemProgress& item) {
  const ItemConfig* config = itemConfigGroup->GetTypeData(item.Type());
  itemNameText->SetText(config != nullptr ? config->DisplayName() : NameOf(item.Type()));
  // Without a config the name falls back to the type's own, and the picture stays as it was.
  if (config != nullptr) itemIcon->SetSprite(config->GetSpriteByLevel(1));
  rarityImage->SetSprite(cardIconLibrary->GetBackgroundByRarity(item.Rarity()));
  fragmentIconImage->SetSprite(currencySprites->GetFragmentSprite(item.Rarity()));

  const ItemShape* shape = item.BaseData() != nullptr ? item.BaseData()->Shape() : nullptr;
  shapeIconImage->SetSprite(shape != nullptr ? shape->ShapeIcon() : nullptr);
}

void UIItemRefs::ShowLocked(const ItemProgress& item) {
  const bool bought = item.UnlockCondition() == UnlockConditionType::Purchase;
  itemLevelText->SetText("");
  itemFragText->SetText(bought ? "?" : fmt::format("Unlock at Ch. {}", item.UnlockChapter()));
  // Zero of one gives an empty bar with the yellow fill; a maximum of 0 would count as full and
  // turn it green.
  ShowBar(0, 1);
  ShowArrow(false);
  // Must follow `ShowArrow(false)`, which switches this icon on.
  fragmentIconImage->GetObject().SetActive(false);
}

void UIItemRefs::ShowProgress(const ItemProgress& item) {
  itemLevelText->SetText(fmt::format("LV. {}", item.UpgradeLevel()));
  // Checked first, so at the top level no fragment count for a next level is asked for.
  if (item.UpgradeLevel() >= ItemProgress::MaxLevel) {
    itemFragText->SetText("MAX LVL");
    ShowBar(1, 1);
    ShowArrow(false);
    return;
  }
  const int held = item.CurrentFragments();
  const int needed = item.RequiredFragmentsForNextLevel();
  itemFragText->SetText(needed <= 0 ? "READY FOR UPGRADE" : fmt::format("{}/{}", held, needed));
  ShowBar(held, needed);
  // With 7 of 10 fragments the bar is yellow and the fragment icon shows; with 12 of 10 it is
  // green and the arrow takes the icon's place. A need of 0 also brings the arrow.
  ShowArrow(held >= needed);
}

void UIItemRefs::MakeRoomForIcon(bool iconShown) {
  Object& text = itemFragText->GetObject();
  // Remembered on the first call only, before anything is moved. Measuring from the current place
  // instead would shrink the text a little more at each update.
  if (!_fragTextPlace) _fragTextPlace.emplace(text.GetFrame(), text.LocalPosition());
  auto [frame, position] = *_fragTextPlace;
  // Moving by half of what the width loses keeps the right edge of a centred frame in place. With
  // an inset of 20, a frame 100 wide at x = 0 becomes 80 wide at x = 10, so it still ends at 50.
  if (iconShown) {
    frame.size.x -= fragTextInset;
    position.x += fragTextInset / 2;
  }
  text.SetFrame(frame);
  text.SetLocalPosition(position);
}

void UIItemRefs::ShowBar(int value, int maximum) {
  fragmentsSlider->SetMaxValue(static_cast<float>(maximum));
  fragmentsSlider->SetValue(static_cast<float>(value));
  fragmentsSlider->FillImage().SetSprite(value >= maximum ? greenFillSprite : yellowFillSprite);
}

void UIItemRefs::ShowArrow(bool shown) {
  arrowIcon->SetActive(shown);
  fragmentIconImage->GetObject().SetActive(!shown);
  if (!shown) {
    // A killed tween leaves the arrow wherever it was in its rise, which is why the next start
    // puts it back to zero first.
    _arrowTween.Kill();
  } else if (!_arrowTween.IsPlaying()) {
    arrowIcon->SetLocalPosition(Vec2{0});
    _arrowTween = TweenLocalY(*arrowIcon, ArrowRise, ArrowRiseTime)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(Tween::Forever, LoopMode::Yoyo);
  }
}

}  // namespace cinder
