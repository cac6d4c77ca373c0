#pragma once

#include "engine/scene/component.h"

namespace cinder {
class Button;
}

namespace cinder::Kestrune {

/// Lets a player change their advert consent. Its button shows only in regions that ask for consent.
class ConsentSettingsButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  Ref<Button> button;  // on an object beneath this one
};

}  // namespace cinder::Kestrune
