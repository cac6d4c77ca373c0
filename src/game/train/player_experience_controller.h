#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/cards/card_listener.h"

namespace cinder {

class Label;
class Slider;

/// The player's experience and level within a raid. Each level gained is announced to the whole game.
class PlayerExperienceController : public Component, public IStatHolder, public ICardListener {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void Initialize();

  /// Counts for nothing between a won level and the start of the next.
  void AddExperience(int xpAmount);
  /// For a resumed raid. Values that no raid could have saved are put right.
  void LoadExperience(int level, float xpAmount, float xpForNext);
  void ResetExperience();
  void CheatLevelUp() { LevelUp(); }

  int CurrentLevel() const { return _currentLevel; }
  float CurrentXP() const { return _currentXP; }
  float XPForNextLevel() const { return _xpForNextLevel; }

  StatMap& Stats() override { return _stats; }
  bool CanAcceptCard(const CardConfig& card) const override;
  void ApplyCard(const CardConfig& card) override { _appliedCards.Apply(card, _stats); }
  void RemoveCard(const CardConfig& card) override { _appliedCards.Remove(card); }

 private:
  void LevelUp();
  void HandleBlockXP();
  void HandleUnblockXP();
  void UpdateXPSlider();
  void UpdateLevelText();

  int baseXPForNextLevel = 100;
  float xpLevelMultiplier = 1.25F;  // the growth of the threshold from level to level
  Ref<Slider> xpSlider;
  Ref<Label> levelText;

  int _currentLevel = 1;
  float _currentXP = 0;
  float _xpForNextLevel = 0;
  bool _xpBlocked = false;
  StatMap _stats{{StatType::Experience, Stat()}};
  AppliedCards _appliedCards;
};

}  // namespace cinder
