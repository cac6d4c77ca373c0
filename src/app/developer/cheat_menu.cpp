/*
 * Wires the buttons of the cheat panel to the game's systems and keeps its switches in step with
 * the state they show. Initialise either destroys the panel or subscribes every button once,
 * through helpers that add the sound and, for some, a check that a level is being played. Open
 * redraws the switches and the god mode text, since what they show may have changed while the
 * panel was closed. The simulated adverts flag and the train's immortality live outside this class
 * and are read afresh each time they are drawn.
 */
#include "app/developer/cheat_menu.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/runtime/host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "game/adverts/ads_service.h"
#include "game/core/global_events.h"
#include "game/core/sound/sounds.h"
#include "game/core/vornhale/initializer.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/levels/level_loader.h"
#include "game/raid/raid_manager.h"
#include "game/raid/raid_ui_handler.h"
#include "game/train/player_experience_controller.h"
#include "game/train/train_player.h"
#include "game/vitals/health_component.h"

namespace cinder {
namespace {

constexpr int HighestLevelInput = 99;

/// Nothing unless the whole text, spaces aside, is a number that fits an `int`.
std::optional<int> ParseInteger(std::string_view text) {
  while (text.ends_with(' ')) text.remove_suffix(1);
  while (text.starts_with(' ')) text.remove_prefix(1);
  // std::from_chars accepts a minus but no plus, so the plus is dropped here and "+50" reads as
  // 50.
  if (text.starts_with('+')) text.remove_prefix(1);
  int number = 0;
  const auto parsed = std::from_chars(text.begin(), text.end(), number);
  // An empty text or an overflow sets ec, and trailing characters leave ptr short of the end, as
  // in "12a". Either way the result is empty.
  return parsed.ec == std::errc() && parsed.ptr == text.end() ? std::optional(number) : std::nullopt;
}

/// False, with a warning, if there is no train to hurt.
bool TakeHalfOfFullHealth() {
  if (!TrainPlayer::Instance) {
    Log::Warning("CheatMenu: TrainPlayer.Instance == null");
    return false;
  }
  TrainPlayer& train = *TrainPlayer::Instance;
  // The amount comes from the full health, not from what is left, so it is the same at every press
  // while the maximum stays the same.
  train.TakeDamage(static_cast<int>(std::ceil(train.Health().MaxHealth() / 2)));
  return true;
}

}  // namespace

void CheatMenu::Describe(Fields& fields) {
  fields("_allCanvases", _allCanvases);
  fields("_onColor", _onColor);
  fields("_offColor", _offColor);
  fields.Required("_cheatCanvas", _cheatCanvas);
  fields.Required("_cheatMenuImage", _cheatMenuImage);
  fields.Required("menu", menu);
  fields.Required("cheatButton", cheatButton);
  fields.Required("closeButton", closeButton);
  fields.Required("interfaceButton", interfaceButton);
  fields.Required("_interfaceSwitchingImage", _interfaceSwitchingImage);
  fields.Required("_handleInterfaceRect", _handleInterfaceRect);
  fields.Required("adsButton", adsButton);
  fields.Required("_adsSwitchingImage", _adsSwitchingImage);
  fields.Required("_handleAdsRect", _handleAdsRect);
  fields("_equipmentSystem", _equipmentSystem);
  fields.Required("unlockAllItemsButton", unlockAllItemsButton);
  fields.Required("_currencyInputField", _currencyInputField);
  fields.Required("coinsButton", coinsButton);
  fields.Required("diamondsButton", diamondsButton);
  fields.Required("energyButton", energyButton);
  fields.Required("raidCoinsButton", raidCoinsButton);
  fields.Required("_raidUIHandler", _raidUIHandler);
  fields.Required("_levelInputField", _levelInputField);
  fields.Required("changeRaidLevelButton", changeRaidLevelButton);
  fields.Required("godModeStatusText", godModeStatusText);
  fields.Required("levelUpButton", levelUpButton);
  fields.Required("godModeButton", godModeButton);
  fields.Required("victoryButton", victoryButton);
  fields.Required("damage50Button", damage50Button);
}

// With false it returns before any subscription, so neither the buttons nor the key V are
// connected.
void CheatMenu::Initialise(bool isEnable) {
  if (!isEnable) {
    GetObject().Destroy();
    return;
  }
  GetObject().SetActive(true);
  _cheatCanvas->SetEnabled(true);
  menu->SetActive(false);
  // The absolute value lets the knob be placed on either side in the content. The same distance
  // then serves the adverts knob, and it must be known before ShowSwitch first runs.
  _handleXSwitching = std::abs(_handleInterfaceRect->LocalPosition().x);

  Bind(*cheatButton, [this] { Open(); });
  Bind(*closeButton, [this] { menu->SetActive(false); });
  Bind(*interfaceButton, [this] { ShowInterface(!_interfaceActive); });
  Bind(*adsButton, [this] { ToggleSimulatedAdverts(); });
  Bind(*unlockAllItemsButton, [this] { UnlockAllItems(); });
  BindGrant(*coinsButton, CurrencyType::Coin);
  BindGrant(*diamondsButton, CurrencyType::Premium);
  BindGrant(*energyButton, CurrencyType::Energy);
  BindGrant(*raidCoinsButton, CurrencyType::RaidCoin);
  // Subscribed directly, not through Bind, because JumpToLevel clicks only when the level was
  // really changed.
  changeRaidLevelButton->OnClick.Subscribe(this, &CheatMenu::JumpToLevel);
  BindInLevel(*levelUpButton, [] {
    TrainPlayer::Instance->ExperienceController().CheatLevelUp();
    return true;
  });
  BindInLevel(*godModeButton, [this] {
    ToggleGodMode();
    return true;
  });
  BindInLevel(*victoryButton, [] {
    GlobalEvents::RaiseLevelVictory();
    return true;
  });
  BindInLevel(*damage50Button, TakeHalfOfFullHealth);
  Host::OnKey.Subscribe(this, [](std::string_view key) {
    if (key == "V") GlobalEvents::RaiseLevelVictory();
  });
}

void CheatMenu::Bind(Button& button, std::function<void()> action) {
  button.OnClick.Subscribe(this, [action = std::move(action)] {
    action();
    UiSound::Click();
  });
}

void CheatMenu::BindInLevel(Button& button, std::function<bool()> action) {
  button.OnClick.Subscribe(this, [action = std::move(action)] {
    // The phase is read at each press, not when the button is bound. The actions that use
    // TrainPlayer::Instance without a test of their own rely on this check.
    if (RaidManager::CurrentPhase() != RaidPhase::Level) {
      UiSound::Error();
      return;
    }
    if (action()) UiSound::Click();
  });
}

void CheatMenu::BindGrant(Button& button, CurrencyType currency) {
  button.OnClick.Subscribe(this, [this, currency] {
    // Text that is not a number counts as 0, so it ends at the same return as zero and negative
    // amounts, with no grant and no sound.
    const int amount = ParseInteger(_currencyInputField->Text()).value_or(0);
    if (amount <= 0) return;
    CurrenciesController::Instance->Add(currency, amount);
    // After a grant of 250 the field shows 0, so a second press adds nothing until a new amount is
    // typed.
    _currencyInputField->SetText("0");
    UiSound::Play(SoundEffectType::PurchasePremiumSound);
  });
}

void CheatMenu::Open() {
  menu->SetActive(true);
  // Opening always turns the interface back on, whatever the switch was before.
  ShowInterface(true);
  ShowAdsSwitch();
  ShowGodMode();
}

void CheatMenu::ShowInterface(bool shown) {
  _interfaceActive = shown;
  ShowSwitch(*_interfaceSwitchingImage, *_handleInterfaceRect, shown);
  for (const Ref<Canvas>& canvas : _allCanvases) canvas->SetEnabled(shown);
  _cheatMenuImage->GetObject().SetActive(shown);
}

void CheatMenu::ToggleSimulatedAdverts() {
  // The flag is flipped first, because both the choice of provider and the switch drawn at the end
  // read its new value. Without an AdsService only the flag and the switch change.
  Vornhale::Initializer::ToggleSimulateAds();
  if (AdsService::Instance && Vornhale::Initializer::SimulateAds) {
    AdsService::Instance->SetProvider(std::make_unique<StubAdProvider>());
  } else if (AdsService::Instance) {
    AdsService::Instance->SetProvider(std::make_unique<MediationAdProvider>());
  }
  ShowAdsSwitch();
}

void CheatMenu::UnlockAllItems() {
  if (_equipmentSystem == nullptr) {
    Log::Warning("CheatMenu: ссылка на EquipmentProgressionSystem не установлена.");
    return;
  }
  GameLogger::Log("CheatMenu: разблокировано {} предметов.", _equipmentSystem->CheatUnlockAllItems());
}

// Levels are typed from 1 but stored from 0. In a chapter of 20 levels, 50 becomes level 20 with
// index 19, while 0 becomes level 1 with index 0. Input outside 0 to 99 is refused, not clamped.
void CheatMenu::JumpToLevel() {
  const std::optional<int> typed = ParseInteger(_levelInputField->Text());
  if (!typed || *typed < 0 || *typed > HighestLevelInput) {
    GameLogger::LogWarning("CheatMenu: ввод уровня должен быть целым от 0 до 99, было «{}».", _levelInputField->Text());
    return;
  }
  LevelLoader& loader = RaidManager::Instance->Loader();
  const ChapterData* chapter = loader.GetCurrentChapterData();
  // A chapter without levels has to stop here: std::clamp below needs an upper bound that is not
  // less than 1.
  if (chapter == nullptr || chapter->TotalLevels() == 0) {
    GameLogger::LogWarning("CheatMenu: в текущей главе нет уровней.");
    return;
  }
  const int level = std::clamp(*typed, 1, chapter->TotalLevels());
  loader.SetCurrentLevelIndex(level - 1);
  // Comes after the index is set, as the display is refreshed from the loader.
  _raidUIHandler->UpdateRaidInfo(loader);
  GameLogger::Log("CheatMenu: переключено на уровень {} (индекс {}).", level, level - 1);
  UiSound::Click();
}

void CheatMenu::ToggleGodMode() {
  TrainPlayer::Instance->SetImmortal(!TrainPlayer::Instance->IsImmortal());
  ShowGodMode();
}

void CheatMenu::ShowSwitch(Image& background, Object& knob, bool on) const {
  background.SetColor(on ? _onColor : _offColor);
  // On puts the knob at the positive distance and off at the negative one, for example 30 and -30.
  // Its height is kept.
  knob.SetLocalPosition({on ? _handleXSwitching : -_handleXSwitching, knob.LocalPosition().y});
}

void CheatMenu::ShowAdsSwitch() {
  ShowSwitch(*_adsSwitchingImage, *_handleAdsRect, Vornhale::Initializer::SimulateAds);
}

void CheatMenu::ShowGodMode() { godModeStatusText->SetText(TrainPlayer::Instance->IsImmortal() ? "true" : "false"); }

}  // namespace cinder
