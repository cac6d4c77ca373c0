/*
 * Runs the lobby's menu bar: the tabs, the button that starts a raid, the VIP button and the
 * badges. `Initialize` stores the state machine and then binds each group to its clicks and to the
 * signals that can change its look. Starting a raid passes two gates, full equipment slots and
 * then energy and chapter availability, before anything is spent. Badges and the start button are
 * recomputed from the current data when a signal arrives, so no separate copy of their state is
 * kept here.
 */
#include "game/lobby/menu_button_handler.h"

#include "engine/time/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/chapters/chapter_manager.h"
#include "game/core/global_events.h"
#include "game/core/popups/message_popup.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sounds.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/core/widgets/notification_badge.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/offers/offer_manager.h"
#include "game/offers/vip_status_service.h"
#include "game/shop/idle_pack_controller.h"
#include "game/shop/shop_badge.h"

namespace cinder {
namespace {

constexpr Seconds FrameSlideDuration = 0.25F;

bool CanUpgrade(const ItemProgress* item) { return item->IsUnlocked() && item->CanAffordUpgrade(); }

}  // namespace

void MenuButtonHandler::Describe(Fields& fields) {
  fields.Required("battleButton", battleButton);
  fields.Required("equipButton", equipButton);
  fields.Required("shopButton", shopButton);
  fields.Required("selectionFrame", selectionFrame);
  fields.Required("equipBadge", equipBadge);
  fields.Required("shopBadge", shopBadge);
  fields.Required("startRaidButton", startRaidButton);
  fields.Required("startRaidCostText", startRaidCostText);
  fields("energyCost", energyCost);
  fields.Required("vipButton", vipButton);
  fields.Required("idlePack", idlePack);
  fields.Required("_progression", _progression);
}

// The state machine is stored first because the tab and start handlers use it. The chapter,
// currency and VIP singletons must exist by now, as the bind steps subscribe to them.
void MenuButtonHandler::Initialize(GameStateMachine& stateMachine) {
  _stateMachine = stateMachine;
  BindTabs();
  BindStartButton();
  BindVipButton();
  idlePack->Initialize();
  BindBadges();
}

Object& MenuButtonHandler::BattleButtonTransform() const { return battleButton->GetObject(); }

Object& MenuButtonHandler::EquipButtonTransform() const { return equipButton->GetObject(); }

void MenuButtonHandler::BindTabs() {
  battleButton->OnClick.Subscribe(this, [this] {
    // Raised before the switch, so a tutorial hint waiting for this press closes while its own
    // screen is still open.
    OnBattleClicked.Raise();
    OpenTab(*battleButton, GameStateId::BattleState);
  });
  equipButton->OnClick.Subscribe(this, [this] {
    OnEquipClicked.Raise();
    OpenTab(*equipButton, GameStateId::EquipState);
    // Hidden last, so the badge ends up off whatever the state switch did to it.
    equipBadge->Hide();
  });
  shopButton->OnClick.Subscribe(this, [this] {
    OpenTab(*shopButton, GameStateId::ShopState);
    shopBadge->Hide();
  });
}

void MenuButtonHandler::OpenTab(const Button& tab, GameStateId state) {
  AnimateSelectionFrame(tab.GetObject());
  _stateMachine->SwitchState(state);
  UiSound::Click();
}

void MenuButtonHandler::AnimateSelectionFrame(const Object& target) {
  // A quick second press would otherwise leave two slides pulling the frame towards different
  // tabs.
  KillTweens(selectionFrame);
  // The tween works in the frame's parent space, so the tab's world position is converted first;
  // the two need not share a parent.
  TweenLocalX(*selectionFrame, selectionFrame->Parent()->ToLocal(target.Position()).x, FrameSlideDuration);
}

void MenuButtonHandler::BindStartButton() {
  startRaidCostText->SetText(std::to_string(energyCost));
  startRaidButton->OnClick.Subscribe(this, &MenuButtonHandler::OnClickStartRaid);
  ChapterManager::Instance->OnAvailabilityChanged.Subscribe(this, &MenuButtonHandler::RefreshStartRaidButtonState);
  CurrenciesController::Instance->OnCurrencyChanged.Subscribe(this, [this](CurrencyType type, int /*balance*/) {
    if (type == CurrencyType::Energy) RefreshStartRaidButtonState();
  });
  // The signals report changes only, so the first state is worked out here.
  RefreshStartRaidButtonState();
}

bool MenuButtonHandler::HasEnergyForRaid() const {
  return CurrenciesController::Instance->HasAmount(CurrencyType::Energy, energyCost);
}

bool MenuButtonHandler::CanStartRaid() const {
  return HasEnergyForRaid() && ChapterManager::Instance->CanPlaySelectedChapter();
}

void MenuButtonHandler::RefreshStartRaidButtonState() {
  startRaidButton->SetInteractable(CanStartRaid());
  // Red says that energy is short. A chapter out of replays or still locked greys the button, and its preview says why.
  startRaidCostText->SetColor(HasEnergyForRaid() ? Color::White : Color::Red);
}

// Slots are checked before energy, so a player with an empty slot pays nothing and is pointed to
// the equipment tab by the badge and the message.
void MenuButtonHandler::OnClickStartRaid() {
  if (std::ssize(_progression->GetEquippedItems()) >= EquipmentProgressionSystem::MaxSlots) {
    TryStartRaid();
    return;
  }
  equipBadge->Show();
  ShowEquipAllSlotsMessage();
  UiSound::Error();
}

void MenuButtonHandler::ShowEquipAllSlotsMessage() {
  MessagePopup::Open("Please equip all slots before starting the raid");
}

void MenuButtonHandler::TryStartRaid() {
  bool isPaid = false;
  // The energy, the replay and the new raid's first record reach the disk together: a raid paid for is there to
  // continue, whenever the game dies on its way to the garage.
  SaveController::Instance->InOneWrite([&] {
    // Checked again at the click, in case the button's state is out of date. `&&` keeps `Subtract`
    // from running when the chapter cannot be played, so energy is not taken for a raid that will
    // not start.
    isPaid = CanStartRaid() && CurrenciesController::Instance->Subtract(CurrencyType::Energy, energyCost);
    if (!isPaid) return;
    ChapterManager& chapters = *ChapterManager::Instance;
    // Replays are used up just for chapters already played to their full progress; a first run
    // through costs energy alone.
    if (chapters.Loader().GetCurrentChapterData()->MaxProgressReached()) {
      chapters.ConsumeReplayTime(chapters.GetSelectedChapterIndex());
    }
    // Switching inside the write lets the raid's first record join the payment.
    _stateMachine->SwitchState(GameStateId::RaidState);
  });
  if (!isPaid) return UiSound::Error();
  UiSound::Play(SoundEffectType::PurchaseEnergySound);
}

void MenuButtonHandler::BindVipButton() {
  // Sets the state for this session's start; the subscription below covers a purchase made later.
  vipButton->GetObject().SetActive(!VipStatusService::Instance->IsVip());
  VipStatusService::Instance->OnPurchased.Subscribe(this, &MenuButtonHandler::HideVipButton);
  vipButton->OnClick.Subscribe(this, OnVipClick);
}

void MenuButtonHandler::OnVipClick() {
  UiSound::Click();
  OfferManager::Instance->ShowOffer(PopupsName::OfferVip);
}

void MenuButtonHandler::HideVipButton() { vipButton->GetObject().SetActive(false); }

void MenuButtonHandler::BindBadges() {
  shopBadge->Hide();
  GlobalEvents::OnBattleMenuOpened.Subscribe(this, &MenuButtonHandler::HandleBattleMenuOpened);
  GlobalEvents::OnShopMenuClosed.Subscribe(this, &MenuButtonHandler::UpdateShopBadge);

  // Run once at binding, since the signals below tell of later changes only.
  CheckUpgradeAvailability();
  GlobalEvents::OnEquipMenuClosed.Subscribe(this, &MenuButtonHandler::CheckUpgradeAvailability);
  GlobalEvents::OnFragmentsChanged.Subscribe(this, [this](const ItemProgress& item) { TryShowUpgradeBadge(item); });
  CurrenciesController::Instance->OnCurrencyChanged.Subscribe(this, [this](CurrencyType type, int /*balance*/) {
    // Other currencies are ignored here; a change in coins can make an upgrade affordable or put
    // it out of reach.
    if (type == CurrencyType::Coin) TryShowUpgradeBadge();
  });
}

void MenuButtonHandler::HandleBattleMenuOpened() {
  UpdateShopBadge();
  RefreshStartRaidButtonState();
}

void MenuButtonHandler::UpdateShopBadge() { shopBadge->SetShown(HasAnyFree()); }

// This overload can show the badge but does not hide it: one item that cannot be upgraded says
// nothing about the others.
void MenuButtonHandler::TryShowUpgradeBadge(const ItemProgress& item) {
  if (!IsEquipmentOpen() && CanUpgrade(&item)) equipBadge->Show();
}

void MenuButtonHandler::TryShowUpgradeBadge() {
  // While the equipment screen is open the badge is left alone. Closing that screen runs the full
  // check, so changes made meanwhile are caught up with.
  if (!IsEquipmentOpen()) CheckUpgradeAvailability();
}

void MenuButtonHandler::CheckUpgradeAvailability() {
  // Goes through the items until one can be upgraded, and hides the badge if none can, as after
  // spending the last coins.
  equipBadge->SetShown(std::ranges::any_of(_progression->GetItemsForUI(), CanUpgrade));
}

}  // namespace cinder
