#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/time/tween.h"

namespace cinder {

class CardIconLibrary;
class CurrencySpritesData;
class GrayScaleToggle;
class Image;
class ItemConfigGroup;
class ItemProgress;
class Label;
class Slider;
struct Sprite;

/// The face of an item's card: its name, picture, shape, level and fragments.
class UIItemRefs : public Component {
 public:
  void Describe(Fields& fields) override;
  void UpdateState(const ItemProgress& item);

 private:
  void ShowKind(const ItemProgress& item);
  void ShowLocked(const ItemProgress& item);
  void ShowProgress(const ItemProgress& item);
  void ShowBar(int value, int maximum);
  void ShowArrow(bool shown);
  /// The piece or the arrow stands at the left of the bar whenever the item is unlocked.
  void MakeRoomForIcon(bool iconShown);

  Ref<Label> itemNameText;
  Ref<Label> itemLevelText;
  Ref<Label> itemFragText;
  Ref<Image> itemIcon;
  Ref<Image> rarityImage;
  Ref<Image> shapeIconImage;
  const CardIconLibrary* cardIconLibrary = nullptr;
  const ItemConfigGroup* itemConfigGroup = nullptr;
  Ref<Slider> fragmentsSlider;
  const Sprite* greenFillSprite = nullptr;
  const Sprite* yellowFillSprite = nullptr;
  Ref<Object> arrowIcon;  // rests at its anchor
  Ref<Image> fragmentIconImage;
  const CurrencySpritesData* currencySprites = nullptr;
  std::vector<Ref<GrayScaleToggle>> grayToggles;  // on while the item is locked
  float fragTextInset = 0;                        // canvas units of the bar that the fragment text leaves to the icon

  Tween _arrowTween;
  std::optional<std::pair<Frame, Vec2>> _fragTextPlace;  // as the template has it
};

}  // namespace cinder
