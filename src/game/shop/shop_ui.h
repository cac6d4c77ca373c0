#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace cinder {

class Button;
class FullNoAdsShopCard;

/// The shop's screen. Its shelves look after themselves; it shows the two no-ads offers until they are owned.
class ShopUI : public Component {
 public:
  void Describe(Fields& fields) override;
  void Initialize();
  void RefreshSections();

 private:
  Ref<Object> noAdsSection;
  Ref<Button> acceptButton;  // of that section
  Ref<Object> fullNoAdsSection;
  Ref<FullNoAdsShopCard> fullNoAdsCard;
};

}  // namespace cinder
