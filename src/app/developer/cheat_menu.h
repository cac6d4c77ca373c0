#pragma once

#include <functional>
#include <vector>

#include "engine/content/fields.h"
#include "game/core/wallet/currency_type.h"

namespace cinder {

class Button;
class Canvas;
class EquipmentProgressionSystem;
class Image;
class InputField;
class Label;
class RaidUIHandler;

/// The developer's panel of shortcuts, and the key V, which wins the level. A player's game has neither.
class CheatMenu : public Component {
 public:
  void Describe(Fields& fields) override;
  /// False destroys the object, with every tool on it.
  void Initialise(bool isEnable);

 private:
  /// Runs the action and clicks.
  void Bind(Button& button, std::function<void()> action);
  /// The same, but outside a level the button only buzzes. The action answers whether it was done, and only then
  /// clicks.
  void BindInLevel(Button& button, std::function<bool()> action);
  void BindGrant(Button& button, CurrencyType currency);

  void Open();
  void ShowInterface(bool shown);
  void ToggleSimulatedAdverts();
  void UnlockAllItems();
  void JumpToLevel();
  void ToggleGodMode();
  void ShowSwitch(Image& background, Object& knob, bool on) const;
  void ShowAdsSwitch();
  void ShowGodMode();

  std::vector<Ref<Canvas>> _allCanvases;  // what the interface switch hides
  Ref<Canvas> _cheatCanvas;
  Ref<Image> _cheatMenuImage;  // the opener's face; without it the opener still works
  Ref<Object> menu;
  Ref<Button> cheatButton;
  Ref<Button> closeButton;

  Ref<Button> interfaceButton;
  Ref<Image> _interfaceSwitchingImage;
  Ref<Object> _handleInterfaceRect;
  Ref<Button> adsButton;
  Ref<Image> _adsSwitchingImage;
  Ref<Object> _handleAdsRect;
  Color _onColor = Color::Green;
  Color _offColor = Color::Black;

  EquipmentProgressionSystem* _equipmentSystem = nullptr;  // without it, unlocking all only warns
  Ref<Button> unlockAllItemsButton;
  Ref<InputField> _currencyInputField;
  Ref<Button> coinsButton;
  Ref<Button> diamondsButton;
  Ref<Button> energyButton;
  Ref<Button> raidCoinsButton;

  Ref<RaidUIHandler> _raidUIHandler;
  Ref<InputField> _levelInputField;
  Ref<Button> changeRaidLevelButton;
  Ref<Label> godModeStatusText;
  Ref<Button> levelUpButton;
  Ref<Button> godModeButton;
  Ref<Button> victoryButton;
  Ref<Button> damage50Button;

  bool _interfaceActive = true;
  float _handleXSwitching = 0;  // how far from the middle a knob sits
};

}  // namespace cinder
