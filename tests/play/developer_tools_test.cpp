// The cheat panel and the developer's keys.

#include "engine/time/time.h"
#include "game/items/progression/equipment_progression_system.h"
#include "platform/files.h"
#include "support/play_test.h"

namespace cinder {
namespace {

// The developer switch is on before the game starts. A test of what a player gets must turn it off
// before StartRaid().
class DeveloperTools : public PlayTest {
 protected:
  DeveloperTools() { options.host.developer = true; }

  /// A raid that has had its first lesson, so that it starts at once and its buttons are free.
  void StartRaid() {
    SkipTutorial({TrainingStage::MasterOrganization});
    Start();
    // A failure here ends only this helper, not the test that called it, so the test's later steps
    // then fail as well.
    ASSERT_TRUE(Await([](const Look& look) { return look.CanUse("RaidUIHandler.attackButton"); }));
  }
  void StartLevel() {
    Use("RaidUIHandler.attackButton");
    player->Wait(4);
  }
  void Cheat(const std::string& control) { Use("CheatMenu." + control); }
  // The field may still hold the text of an earlier round, so it is emptied first. Sixteen
  // Backspaces cover the longest text used here, which has 11 characters; a longer one would leave
  // a remainder in front of the next.
  void Enter(const std::string& field, const std::string& text) {
    Cheat(field);
    for (int i = 0; i < 16; ++i) player->Key("Backspace");
    player->Type(text);
  }
};

TEST_F(DeveloperTools, DoNotExistForAPlayer) {
  options.host.developer = false;
  StartRaid();
  StartLevel();
  EXPECT_EQ(See().FindControl("CheatMenu.cheatButton"), nullptr);
  // With the developer switch on, these keys pause, take a screenshot and win the level; each has
  // its own check below.
  for (const char* key : {"Q", "E", "V"}) player->Key(key);
  EXPECT_EQ(See().timeScale, 1);
  EXPECT_FALSE(See().HasPopup("StageClear"));
  EXPECT_FALSE(Logged("[ScreenshotTool]"));
}

TEST_F(DeveloperTools, GrantOnlyAWholeAmountAboveZeroAndOnlyOnce) {
  StartRaid();
  Cheat("cheatButton");
  // A copy that serves as the expected wallet: refused amounts leave it alone, and each grant
  // below adds to it.
  auto wallet = See().wallet.value();
  // "12x" and "1.5" start with a valid number, so reading only the leading digits would wrongly
  // grant 12 or 1. The last text is too large for a 32-bit integer.
  for (const char* text : {"", "abc", "-5", "0", "12x", "1.5", "99999999999"}) {
    Enter("_currencyInputField", text);
    Cheat("coinsButton");
    EXPECT_EQ(See().wallet, wallet) << text;
  }
  const std::pair<const char*, const char*> grants[] = {{"coinsButton", "Coin"},
                                                        {"diamondsButton", "Premium"},
                                                        {"energyButton", "Energy"},
                                                        {"raidCoinsButton", "RaidCoin"}};
  for (const auto& [button, currency] : grants) {
    // The leading space is deliberate: it must not make the amount invalid.
    Enter("_currencyInputField", " 250");
    Cheat(button);
    // The second press must add nothing, which is why the expected wallet grows by 250 and not by
    // 500.
    Cheat(button);
    wallet[currency] += 250;
    EXPECT_EQ(See().wallet, wallet) << button;
  }
}

TEST_F(DeveloperTools, JumpToTheNearestLevelOfTheChapter) {
  StartRaid();
  Cheat("cheatButton");
  // The order matters. The first jump goes to level 3, and the refused texts after it must leave
  // the level there. "7" is brought down to the last level, 5, and "0" up to the first, 1, while
  // "150" is refused outright instead of being brought into range.
  const std::pair<const char*, int> jumps[] = {{"3", 3}, {"150", 3}, {"x", 3}, {"-1", 3}, {"7", 5}, {"0", 1}};
  for (const auto& [text, level] : jumps) {
    Enter("_levelInputField", text);
    Cheat("changeRaidLevelButton");
    EXPECT_EQ(See().level, level) << text;
    EXPECT_TRUE(See().Shows(fmt::format("{} / 5", level))) << text;
  }
  EXPECT_TRUE(Logged("было «150»"));
}

TEST_F(DeveloperTools, UnlockEveryItemAndMakeAdvertsSucceedAtOnce) {
  StartRaid();
  // The panel is opened first and closed last, so that the raid's own buttons can be used
  // afterwards.
  for (const char* control : {"cheatButton", "unlockAllItemsButton", "adsButton", "closeButton"}) Cheat(control);
  const auto& items = EquipmentSystem().GetAllOwnedItems();
  EXPECT_TRUE(std::ranges::all_of(items, &ItemProgress::IsUnlocked));
  Use("RaidUIHandler.randomDoubleSlotButton");
  // The button that normally leads to an advert must give its items straight away, with no advert
  // on the screen.
  EXPECT_FALSE(See().advert);
  EXPECT_EQ(See().items.size(), 4U);
  Use("OfferFullNoAdsPopup.noThanksButton");

  // The same button switches the shortcut off again, after which a real advert has to appear
  // within a second.
  for (const char* control : {"cheatButton", "adsButton", "closeButton"}) Cheat(control);
  player->Wait(5);
  Use("RaidUIHandler.randomDoubleSlotButton");
  EXPECT_TRUE(Await([](const Look& look) { return look.advert; }, 1));
}

TEST_F(DeveloperTools, HideTheInterfaceUntilThePanelIsOpenedAgain) {
  StartRaid();
  for (const char* control : {"cheatButton", "interfaceButton", "closeButton"}) Cheat(control);
  EXPECT_FALSE(See().Shows("Attack"));
  // Opening the panel brings the interface back, and closing it again must not hide it.
  Cheat("cheatButton");
  Cheat("closeButton");
  EXPECT_TRUE(See().CanUse("RaidUIHandler.attackButton"));
}

TEST_F(DeveloperTools, HurtProtectLevelUpAndWinOnlyInALevel) {
  StartRaid();
  for (const char* control :
       {"cheatButton", "damage50Button", "godModeButton", "levelUpButton", "victoryButton", "closeButton"}) {
    Cheat(control);
  }
  // None of the buttons above nor this key may have done anything, as no level is running: health
  // stays at the 325 of a train without items and no popup opens.
  player->Key("V");
  EXPECT_EQ(See().train->health, 325);
  EXPECT_THAT(See().popups, testing::IsEmpty());

  StartLevel();
  player->Key("Q");  // so that no enemy joins in
  const float health = See().train->health;
  // The first hit takes half of 325, which is 162.5 and counts as 163. The second comes after
  // protection is switched on and takes nothing, so the loss is 163 in all.
  for (const char* control : {"cheatButton", "damage50Button", "godModeButton", "damage50Button"}) Cheat(control);
  EXPECT_EQ(See().train->health, health - 163);
  EXPECT_TRUE(See().Shows("true"));
  // Sets time running again after the Q above, so that the popups can be awaited.
  player->Key("W");

  Cheat("victoryButton");
  EXPECT_TRUE(AwaitPopup("StageClear", 1));
  Cheat("levelUpButton");
  EXPECT_TRUE(AwaitPopup("CardReward", 1));
}

TEST_F(DeveloperTools, KeysPauseResumeCaptureAndWin) {
  StartRaid();
  StartLevel();
  player->Key("Q");
  EXPECT_EQ(See().timeScale, 0);
  player->Key("E");
  // The name carries the game's local time to the second, so it is worked out right after the key,
  // before more frames can move the clock on.
  const std::string file = "720x1280_" + Time::LocalNow().Format("%Y-%m-%d_%H-%M-%S") + ".png";
  // A missing file reads as an empty text here, so the check fails with a clear mismatch instead
  // of an exception.
  EXPECT_THAT(platform::ReadFile(dataFolder.Path() + "/Screenshots/720x1280/" + file).value_or(""),
              testing::StartsWith("\x89PNG"));
  player->Key("W");
  EXPECT_EQ(See().timeScale, 1);
  player->Key("V");
  EXPECT_TRUE(AwaitPopup("StageClear", 1));
}

TEST_F(DeveloperTools, AScreenshotThatCannotBeWrittenIsAnError) {
  // A plain file at this path keeps the folder from being created, which makes the write fail
  // without touching permissions.
  ASSERT_TRUE(platform::WriteFileDurably(dataFolder.Path() + "/Screenshots", "a file in the folder's place"));
  StartRaid();
  player->Key("E");
  EXPECT_EQ(TakeErrors().size(), 1U);
  EXPECT_FALSE(Logged("Скриншот сохранён"));
}

}  // namespace
}  // namespace cinder
