/*
 * Creates a full advert allowance for today, or loads a saved one and corrects it before use.
 */
#include "game/shop/daily_allowance.h"

#include "game/core/save/save_controller.h"

namespace cinder {

DailyAllowance DailyAllowance::Full(int perDay) { return {perDay, DailyReset::Today()}; }

DailyAllowance DailyAllowance::Load(std::string_view key, int perDay) {
  DailyAllowance allowance = SaveController::Instance->LoadData(key, Full(perDay));
  // The inner max keeps the upper bound at 0 or more, which clamp needs if perDay is negative.
  allowance.remainingAd = std::clamp(allowance.remainingAd, 0, std::max(perDay, 0));
  if (allowance.BringBack()) SaveController::Instance->SaveData(key, allowance);
  return allowance;
}

void DailyAllowance::Describe(Fields& fields) {
  fields("remainingAd", remainingAd);
  fields("lastResetTicks", lastResetTicks);
}

}  // namespace cinder
