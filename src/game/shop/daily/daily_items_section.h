#pragma once

#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace cinder {

class Button;
class DailyItemSlot;
class Label;

/// The shop's shelf of daily offers, with the time until the next ones and the button that redraws them.
class DailyItemsSection : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnUpdate(Seconds deltaTime) override;

 private:
  void FillSlots();
  void UpdateLimit();
  void UpdateCountdown();
  void OnRefreshClicked();

  std::vector<Ref<DailyItemSlot>> slots;
  Ref<Button> refreshButton;
  Ref<Label> timerText;
  Ref<Label> dailyLimitText;

  std::optional<int> _shownLimit;
};

}  // namespace cinder
