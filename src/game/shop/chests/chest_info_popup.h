/*
 * A popup that keeps one current level and redraws both chests from it.
 */
#pragma once

#include "game/core/popups/popup.h"
#include "game/shop/chests/chest_tables.h"

namespace cinder {

class CurrencySpritesData;
class Label;

/// Leafs through what the shop's chests hold, level by level.
class ChestInfoPopup : public IPopup {
 public:
  void Describe(Fields& fields) override;
  // Subscribes the buttons as well as drawing, so it is meant to be called once for each popup.
  void Initialize(int startLevel);

 private:
  void Step(int levels);
  void Show(int level);
  // Reads _currentLevel, so Show sets that first.
  void Fill(Object& container, ShopChest chest) const;

  Ref<Button> leftArrow;
  Ref<Button> rightArrow;
  Ref<Label> levelText;
  Ref<Object> largeContainer;
  Ref<Object> megaContainer;
  const Template* fragmentItemPrefab = nullptr;
  Ref<Button> closeButton;
  const ChestTables* tables = nullptr;
  const CurrencySpritesData* _spriteData = nullptr;

  // Show keeps it from 1 to the last level of the tables.
  int _currentLevel = 1;
};

}  // namespace cinder
