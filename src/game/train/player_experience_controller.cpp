/*
 * Turns gained experience into levels, carrying any surplus over to the next, larger threshold.
 * Winning a level blocks gains until the garage is left. Resetting, loading and gaining all end by
 * bringing the display up to date, and both the slider and the label may be absent.
 */
#include "game/train/player_experience_controller.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "game/cards/card_manager.h"
#include "game/core/global_events.h"

namespace cinder {
namespace {

/// Far beyond any raid; only a damaged record gets here.
constexpr int HighestSavedLevel = 999;

}  // namespace

void PlayerExperienceController::Describe(Fields& fields) {
  fields("baseXPForNextLevel", baseXPForNextLevel);
  fields("xpLevelMultiplier", xpLevelMultiplier);
  fields("xpSlider", xpSlider);
  fields("levelText", levelText);
}

void PlayerExperienceController::Validate() {
  // A threshold of 0 would take nothing off in the loop of `AddExperience`, and a multiplier below
  // 1 would shrink the threshold from level to level.
  if (baseXPForNextLevel < 1 || xpLevelMultiplier < 1) throw ContentError("thresholds must be above 0 and never fall");
}

void PlayerExperienceController::Initialize() {
  // Overwrites level and experience, so `LoadExperience` has to come after `Initialize`.
  ResetExperience();
  CardManager::Instance->RegisterListener(this);
  GlobalEvents::OnLevelVictory.Subscribe(this, &PlayerExperienceController::HandleBlockXP);
  GlobalEvents::OnGarageExit.Subscribe(this, &PlayerExperienceController::HandleUnblockXP);
}

void PlayerExperienceController::AddExperience(int xpAmount) {
  if (_xpBlocked) {
    GameLogger::Log("PlayerExperienceController: получение опыта заблокировано.");
    return;
  }
  _currentXP += (1 + _stats.at(StatType::Experience).Value()) * static_cast<float>(xpAmount);
  // One gain can pass several levels, and each is announced. With the defaults and a stat value of
  // 0, 250 points take off 100, then 125, which leaves 25 at level 3 with a threshold of 156
  // (156.25 rounded).
  while (_currentXP >= _xpForNextLevel) {
    _currentXP -= _xpForNextLevel;
    // During this call `XPForNextLevel()` still gives the threshold just passed, as it grows on
    // the next line.
    LevelUp();
    _xpForNextLevel = static_cast<float>(RoundToInt(_xpForNextLevel * xpLevelMultiplier));
  }
  UpdateXPSlider();
}

void PlayerExperienceController::LoadExperience(int level, float xpAmount, float xpForNext) {
  // With a threshold of 0 the next gain would level up for ever.
  const auto firstThreshold = static_cast<float>(baseXPForNextLevel);
  _currentLevel = std::clamp(level, 1, HighestSavedLevel);
  // Infinity and NaN are sorted out first, because `std::max` and `std::clamp` don't filter them
  // out reliably. The threshold is settled before the experience, which is clamped to it.
  _xpForNextLevel = std::isfinite(xpForNext) ? std::max(xpForNext, firstThreshold) : firstThreshold;
  _currentXP = std::isfinite(xpAmount) ? std::clamp(xpAmount, 0.F, _xpForNextLevel) : 0;
  UpdateXPSlider();
  UpdateLevelText();
  GameLogger::Log("PlayerExperience: загружен уровень {}, XP={}/{}.", _currentLevel, _currentXP, _xpForNextLevel);
}

// Leaves the block on gains, the stats and the applied cards as they are.
void PlayerExperienceController::ResetExperience() {
  _currentLevel = 1;
  _currentXP = 0;
  _xpForNextLevel = static_cast<float>(baseXPForNextLevel);
  UpdateXPSlider();
  UpdateLevelText();
}

bool PlayerExperienceController::CanAcceptCard(const CardConfig& card) const {
  return card.Category() == CardCategory::Global || card.Modifies(StatType::Experience);
}

void PlayerExperienceController::LevelUp() {
  ++_currentLevel;
  GameLogger::Log("Player leveled up! New Level: {}", _currentLevel);
  GlobalEvents::RaisePlayerLevelUp(_currentLevel);
  UpdateLevelText();
}

void PlayerExperienceController::HandleBlockXP() {
  _xpBlocked = true;
  GameLogger::Log("PlayerExperienceController: Блокировка получения опыта включена (LevelVictory).");
}

void PlayerExperienceController::HandleUnblockXP() {
  _xpBlocked = false;
  GameLogger::Log("PlayerExperienceController: Блокировка получения опыта отключена (GarageExit).");
}

void PlayerExperienceController::UpdateXPSlider() {
  if (!xpSlider) return;
  // The maximum goes first, so that the new value is not held against the old range.
  xpSlider->SetMaxValue(_xpForNextLevel);
  xpSlider->SetValue(_currentXP);
}

void PlayerExperienceController::UpdateLevelText() {
  if (levelText) levelText->SetText(fmt::format("Lv. {}", _currentLevel));
}

}  // namespace cinder
