#pragma once

#include <functional>

#include "game/core/popups/popup.h"

namespace cinder {

/// The question whether the player likes the game. Closing it counts as "not much".
class RateUsPopup : public IPopup {
 public:
  void Describe(Fields& fields) override;
  void Initialize(const std::function<void()>& onNotMuch, const std::function<void()>& onLoveIt);

 private:
  void AnswerOn(Button& button, std::function<void()> answer);

  Ref<Button> notMuchButton;
  Ref<Button> closeButton;
  Ref<Button> loveItButton;
};

}  // namespace cinder
