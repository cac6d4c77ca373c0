/*
 * Fills a reward's tile with an icon and an amount. Both SetData overloads end in Show; the one
 * for items also sets the ground and the mark by rarity, while the plain one leaves those two as
 * they are.
 */
#include "game/rewards/fragment_item_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/game_logger.h"
#include "game/core/wallet/currency_sprites_data.h"
#include "game/items/progression/item_progress.h"

namespace cinder {

void FragmentItemUI::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("amountText", amountText);
  fields.Required("ground", ground);
  fields.Required("rarityGrounds", rarityGrounds);
  fields.Required("fragmentMark", fragmentMark);
  fields.Required("currencySprites", currencySprites);
}

void FragmentItemUI::SetData(const Sprite* sprite, int amount) {
  // Only a warning: the amount is still written.
  if (sprite == nullptr) GameLogger::LogWarning("FragmentItemUI: Передан пустой спрайт для награды.");
  Show(sprite, amount);
}

void FragmentItemUI::SetData(const ItemProgress& item, int amount) {
  if (item.FragmentIcon() == nullptr) {
    GameLogger::LogWarning("FragmentItemUI: Для предмета {} не задана иконка фрагмента.", item.Type());
  }
  Show(item.FragmentIcon(), amount);
  ground->SetSprite(rarityGrounds[item.Rarity()]);
  fragmentMark->SetSprite(currencySprites->GetFragmentSprite(item.Rarity()));
}

void FragmentItemUI::Show(const Sprite* sprite, int amount) {
  // An amount of 5 reads "x5".
  amountText->SetText(fmt::format("x{}", amount));
  // A null sprite leaves the icon the tile already had.
  if (sprite != nullptr) icon->SetSprite(sprite);
}

}  // namespace cinder
