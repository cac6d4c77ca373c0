/*
 * Works the menus between raids: claims what is free, improves the equipment, picks the chapter
 * and starts the raid. It acts by touch through the driver and the bot, but reads the player's
 * progression directly to decide what is worth equipping or can be paid for. Visit joins the two
 * chores, and StartRaid falls back on it after moving the clock on by a day. Screens are checked
 * by the name of their state, and a failed check is passed up as false.
 */
#include "bot/steward.h"

#include "bot/appraisal.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "game/items/item_config_group.h"
#include "game/items/progression/equipment_progression_system.h"

namespace cinder {

namespace {

constexpr std::string_view BattleTab = "MenuButtonHandler.battleButton";
constexpr std::string_view EquipTab = "MenuButtonHandler.equipButton";
constexpr std::string_view StartButton = "MenuButtonHandler.startRaidButton";
constexpr std::string_view Lesson = "YourTutorialPopup";
constexpr Seconds Beat = 0.75F;  // for a popup or a screen to settle

bool IsClear(const Look& look) { return look.popups.empty() && !look.advert; }

/// All the text that lies on a control.
std::string CaptionOf(const Look::Control& control, const Look& look) {
  const Rect area{{control.rect[0], control.rect[1]}, {control.rect[2], control.rect[3]}};
  std::string caption;
  for (const Look::Text& text : look.texts) {
    // A text belongs to the control if its centre lies on it. Each ends in a line break, so two
    // neighbouring texts cannot run together into a false match.
    if (area.Contains(CentreOf(text.rect))) caption += text.text + '\n';
  }
  return caption;
}

bool ShowsAdvertIcon(const Look::Control& control) {
  // Compared by address with the sprite of each active image, so a hidden icon does not count.
  const Sprite* advert = &Content::Load<const Sprite>("icons/common/advert");
  return std::ranges::any_of(control.component->GetObject().GetAllInChildren<Image>(), [advert](const Image* image) {
    return image->IsActiveAndEnabled() && image->GetSprite() == advert;
  });
}

std::optional<Vec2> VisibleCard(ItemType type, const Look& look) {
  const std::string name = Progression().ConfigGroup().GetTypeData(type)->DisplayName();
  for (const Look::Control& control : look.controls) {
    if (control.usable && control.name == "DraggableCard" && CaptionOf(control, look).find(name) != std::string::npos)
      return CentreOf(control.rect);
  }
  return std::nullopt;
}

/// Small pieces count for more, since they fill the gaps.
float WorthOfKind(const ItemProgress* kind) {
  // A kind of one cell gets 1.3 times its worth per cell, and one of three cells 1.1 times.
  return WorthPerCell(kind->Type()) * (1 + 0.3F / static_cast<float>(kind->BaseData()->ShapeOffsets().size()));
}

}  // namespace

bool Steward::Visit() {
  // The lobby's hints come one after another, and the last of them lets nothing but the equipment tab be touched.
  _bot.Await([](const Look&) { return false; }, 5);
  // With the lesson open the equipment has to come first, or the shop's tab could not be reached.
  // That call stops after the lesson's upgrade, which is why the equipment is visited again below.
  if (_driver.TakeLook().HasPopup(Lesson) && !ImproveEquipment()) return false;
  return CollectFreeThings() && ImproveEquipment();
}

bool Steward::CollectFreeThings() {
  ClaimEach([](const Look::Control& control, std::string_view /*caption*/) {
    return control.name == "ChestUI.button" || control.name == "IdlePackController.packButton";
  });
  if (!OpenTab("MenuButtonHandler.shopButton", "ShopState")) return false;
  // Claims before it scrolls, so the first screenful is not skipped. The last scroll changes
  // nothing and ends the loop.
  do {
    ClaimEach([](const Look::Control& /*control*/, std::string_view caption) {
      return caption.starts_with("CLAIM") || caption.starts_with("FREE");
    });
  } while (Scroll(1));
  return ReturnToLobby();
}

bool Steward::ImproveEquipment() {
  if (!OpenTab(EquipTab, "EquipState")) return false;
  if (_driver.TakeLook().HasPopup(Lesson)) {
    Upgrade(ItemType::MachineGun);
    return ReturnToLobby();
  }
  SwapInBetterKinds();
  // Read after the swaps, so that the money goes to the kinds now equipped, the worthiest first.
  // Whether an upgrade can be paid for is asked anew for each kind, since the earlier ones have
  // spent some of it.
  auto loadout = Progression().GetEquippedItems();
  std::ranges::stable_sort(loadout, std::greater(), WorthOfKind);
  for (const ItemProgress* kind : loadout) {
    if (kind->CanAffordUpgrade()) Upgrade(kind->Type());
  }
  return ReturnToLobby();
}

bool Steward::SelectChapter(int number) {
  // Moves one chapter at a time, so going from 2 to 4 presses the next button twice. A look that
  // shows no chapter ends the loop as if it had arrived.
  for (int chapter = 0; (chapter = _driver.TakeLook().chapter.value_or(number)) != number;) {
    if (!_bot.Use(chapter < number ? "ChapterPreviewUI.nextButton" : "ChapterPreviewUI.previousButton")) return false;
    // Waits for a usable button as well as a new number, or the next press could fall into the
    // change of chapters.
    const auto hasArrived = [chapter](const Look& look) {
      return look.chapter != chapter &&
             (look.CanUse("ChapterPreviewUI.nextButton") || look.CanUse("ChapterPreviewUI.previousButton"));
    };
    if (!_bot.Await(hasArrived)) return false;
  }
  return true;
}

bool Steward::StartRaid() {
  if (!_bot.Use(StartButton, 5)) {
    // The button could not be used within 5 s. A day later there are new things to collect, so the
    // bot visits the menus before its second and last try.
    _driver.MoveClock(TimeSpan::FromDays(1));
    ++_daysPassed;
    if (!Visit() || !_bot.Use(StartButton)) return false;
  }
  return _bot.Await([](const Look& look) { return look.state == "RaidState"; });
}

bool Steward::OpenTab(std::string_view button, std::string_view state) {
  if (!_bot.Use(button)) return false;
  _driver.Wait(Beat);
  return _driver.TakeLook().state == state;
}

bool Steward::ReturnToLobby() { return OpenTab(BattleTab, "BattleState") && _bot.Await(IsClear); }

void Steward::ClaimEach(const std::function<bool(const Look::Control&, std::string_view caption)>& isFree) {
  // All the places are taken from one look before the first tap. A control that still passes the
  // test after its claim is therefore not tapped again.
  const Look look = _driver.TakeLook();
  std::vector<Vec2> claims;
  for (const Look::Control& control : look.controls) {
    if (control.usable && isFree(control, CaptionOf(control, look)) && !ShowsAdvertIcon(control))
      claims.push_back(CentreOf(control.rect));
  }
  for (const Vec2 claim : claims) {
    _driver.Tap(claim);
    _driver.Wait(Beat);
    _bot.Await(IsClear);
  }
}

bool Steward::Scroll(int direction) {
  const auto layout = [&] {
    std::vector<PixelRect> rects;
    for (const Look::Control& control : _driver.TakeLook().controls) rects.push_back(control.rect);
    return rects;
  };
  const std::vector<PixelRect> before = layout();
  // Along the edge, where the finger picks up no card, and held still at the end, so that the list is not flung.
  const Vec2 middle = Screen::Size() * Vec2{0.015F, 0.66F};
  // The finger goes from one seventh of the screen's height on one side of the middle to one
  // seventh on the other: 600 pixels on a screen 2100 high.
  const Vec2 reach{0, Screen::Size().y * static_cast<float>(direction) / 7};
  _driver.Press(middle + reach);
  _driver.Move(middle);
  _driver.Move(middle - reach);
  _driver.Wait(0.3F);
  _driver.Release();
  _driver.Wait(Beat);
  // Shifts under 20 pixels count as standing still. A different number of controls counts as
  // movement.
  return !std::ranges::equal(before, layout(),
                             [](const PixelRect& a, const PixelRect& b) { return std::abs(a[1] - b[1]) < 20; });
}

std::optional<Vec2> Steward::FindCard(ItemType type) {
  // Down to the end first, then all the way up, which covers whatever lay above the starting
  // point.
  for (const int direction : {1, -1}) {
    do {
      if (const auto card = VisibleCard(type, _driver.TakeLook())) return card;
    } while (Scroll(direction));
  }
  return std::nullopt;
}

void Steward::SwapInBetterKinds() {
  for (const ItemProgress* spare : Progression().GetItemsForUI()) {
    if (!spare->IsUnlocked() || Progression().FindItemSlot(*spare) >= 0) continue;
    // A weapon for a weapon and a tool for a tool, so that the mix stays as it was.
    auto rivals = Progression().GetEquippedItems();
    std::erase_if(rivals, [&](const ItemProgress* kind) {
      return kind->BaseData()->Category() != spare->BaseData()->Category();
    });
    // The rivals are fetched afresh for each spare, so an earlier swap is taken into account. With
    // no rival in the category this is the end iterator, which must be tested before it is read.
    const auto weakest = std::ranges::min_element(rivals, {}, WorthOfKind);
    if (weakest == rivals.end() || WorthOfKind(*weakest) >= WorthOfKind(spare)) continue;

    const auto from = FindCard(spare->Type());
    // Looked up only after FindCard has scrolled, so that both places hold for the same position
    // of the list. If the rival's card is out of sight then, the swap is left out.
    const auto to = VisibleCard((*weakest)->Type(), _driver.TakeLook());
    if (!from || !to) continue;
    _driver.Drag(*from, *to);
    _driver.Wait(Beat);
  }
}

void Steward::Upgrade(ItemType type) {
  const auto card = FindCard(type);
  if (!card) return;
  _driver.Tap(*card);
  // Buys level after level until the tap on the button fails.
  do {
    _driver.Wait(Beat);
  } while (_driver.Tap("ItemDetailsPopup.upgradeButton"));
  _bot.Use("ItemDetailsPopup.closeButton");
  _driver.Wait(Beat);
}

}  // namespace cinder
