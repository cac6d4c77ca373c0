/*
 * Connects the three buttons of the rating question to two answers, with the close button sharing
 * the negative one. Each click both gives its answer and closes the popup.
 */
#include "game/offers/popups/rate_us_popup.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"

namespace cinder {

void RateUsPopup::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("notMuchButton", notMuchButton);
  fields.Required("closeButton", closeButton);
  fields.Required("loveItButton", loveItButton);
}

void RateUsPopup::Initialize(const std::function<void()>& onNotMuch, const std::function<void()>& onLoveIt) {
  AnswerOn(*notMuchButton, onNotMuch);
  AnswerOn(*closeButton, onNotMuch);
  AnswerOn(*loveItButton, onLoveIt);
}

void RateUsPopup::AnswerOn(Button& button, std::function<void()> answer) {
  // Each button keeps its own copy of the answer, which is why the negative one can serve two
  // buttons.
  button.OnClick.Subscribe(this, std::move(answer));
  CloseOn(button);
}

}  // namespace cinder
