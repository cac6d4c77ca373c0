/*
 * Plays the shop as a player would: a wallet goes into the save, the game is launched, and the
 * shelves are scrolled to each button before it is tapped. Gains are counted as Goods and compared
 * with the game's own reward tables or with known prices. Hours pass by moving the clock, in
 * either direction, and a launch without a quit stands for a sudden death. ShopDay repeats the
 * tests about daily limits in two time zones, because some limits come back at local midnight and
 * others also with the UTC day.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/core/canvases/ui_controller.h"
#include "game/core/popups/ui_factory.h"
#include "game/core/save/save_controller.h"
#include "game/core/states/game_state_machine.h"
#include "game/core/timers/timer_service.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/offers/full_no_ads_offer_service.h"
#include "game/rewards/claim_popup.h"
#include "game/shop/chests/chest_tables.h"
#include "game/shop/daily/daily_items_manager.h"
#include "game/shop/idle_pack_controller.h"
#include "platform/files.h"
#include "support/play_test.h"
#include "support/time_zone.h"

namespace cinder {
namespace {

// Buttons, by their objects' names beneath the shop's screen.
constexpr std::string_view LargeFree = "Large/Free";
// The tests expect a chest to show either its Free or its Buy button, so they ask which of the two
// is active to learn whether it is free.
constexpr std::string_view LargeBuy = "Large/Buy";
constexpr std::string_view MegaFree = "Mega/Free";
constexpr std::string_view MegaBuy = "Mega/Buy";
constexpr std::string_view FreeCoins = "Stack/Action";
constexpr std::string_view Special = "Special/Action";
constexpr std::string_view Redraw = "Redraw/Refresh";
constexpr std::string_view IdlePack = "IdlePackController.packButton";

/// What the player has, or has gained.
struct Goods {
  // Amounts may be negative, as a price or a loss. All start at zero, so Goods{.diamonds = -30} is
  // a price of thirty diamonds and nothing else.
  int coins = 0;
  int diamonds = 0;
  int fragments = 0;

  Goods operator+(const Goods& more) const {
    return {coins + more.coins, diamonds + more.diamonds, fragments + more.fragments};
  }
  Goods operator-(const Goods& less) const {
    return {coins - less.coins, diamonds - less.diamonds, fragments - less.fragments};
  }
  bool operator==(const Goods&) const = default;
  // GoogleTest finds this by its argument's type and uses it to print the goods when a comparison
  // fails.
  friend void PrintTo(const Goods& goods, std::ostream* out) {
    *out << goods.coins << " coins, " << goods.diamonds << " diamonds, " << goods.fragments << " fragments";
  }
};

class Shop : public PlayTest {
 protected:
  Shop() {
    SkipTutorial();
    PutInSave("Ads.FullNoAds.State", R"({"purchased": true})");  // so that no offer follows each advert
  }

  void StartWith(std::string_view wallet) {
    // The wallet has to be in the save before the launch. A test that calls this a second time
    // kills its game first.
    PutInSave("CurrenciesData", wallet);
    Start();
    EnterShop();
  }
  void EnterShop() {
    player->Wait(2);  // for the first advert to load
    Use("MenuButtonHandler.shopButton");
  }
  // Nothing is saved or quit on purpose before the launch, so only what the game had already
  // written down survives.
  void Relaunch() {
    Start();
    EnterShop();
  }

  Goods Owned() const {
    const auto wallet = See().wallet.value();
    Goods goods{wallet.at("Coin"), wallet.at("Premium")};
    // Summed over all items, so that the count rises whichever of them a random reward fell to.
    for (const ItemProgress* item : EquipmentSystem().GetAllOwnedItems()) goods.fragments += item->CurrentFragments();
    return goods;
  }
  static Goods InTable(ShopChest chest, int level) {
    Goods goods;
    // Reads the tables that the game itself uses, so the tests hold when amounts in them change.
    // Whatever is not currency counts as fragments.
    for (const ChestRewardEntry& entry : Content::Load<ChestTables>("shop/tables/contents").Contents(chest, level)) {
      (entry.isCurrency ? goods.coins : goods.fragments) += entry.amount;
    }
    return goods;
  }

  static ScrollView& Shelves() {
    return *UIController::Instance->GetCanvasParent(CanvasType::Shop)->GetInChildren<ScrollView>();
  }
  // Asks whether the object is switched on, wherever the shelves are scrolled to, so no Reach is
  // needed first. It does not tell whether a tap would succeed.
  static bool Offers(std::string_view button) { return Shelves().GetObject().Find(button)->IsActive(); }
  /// Scrolls until the object is in the middle of the screen, and answers with where that is.
  Vec2 Reach(std::string_view name) {
    const Object& target = *Shelves().GetObject().Find(name);
    // The offset grows as the list moves on, while y grows upwards, hence the minus: a target at y
    // -300 with the offset at 200 needs the offset 500.
    Shelves().ScrollTo(Shelves().Offset() - target.Position().y);
    // The new offset takes effect with the next frame, so the place is read only after it.
    player->Frame();
    const PixelPoint point = ToPixels(Canvas::ToScreen(target.WorldRect().Centre()));
    return {point[0], point[1]};
  }
  /// Late enough for a tap there not to be the second of a double tap.
  Vec2 ReachAfresh(std::string_view name) {
    player->Wait(0.3F);
    return Reach(name);
  }
  bool ShowsNear(std::string_view name, std::string_view text) {
    // Scrolls there first, so that the text is not missed for being out of view. The text is then
    // sought on the whole screen; the name only chooses the place.
    Reach(name);
    return See().Shows(text);
  }
  void Tap(std::string_view button) { player->Tap(ReachAfresh(button)); }
  void DoubleTap(std::string_view button) {
    // Both taps use one point, with no time between them. Tests use this where the second tap must
    // neither buy nor claim anything more.
    const Vec2 point = ReachAfresh(button);
    player->Tap(point);
    player->Tap(point);
  }

  void SitThroughAdvert() {
    WatchAdvert();
    Settle();
  }
  void WalkOutOfAdvert() {
    SkipAdvert();
    Settle();
  }
  void Claim() {
    Use("ChestRewardPopup.claimButton");
    // Waits until the popup has gone, so that the next tap reaches the shelves and the goods can
    // be compared at once.
    ASSERT_TRUE(Await([](const Look& look) { return !look.HasPopup("ChestReward"); }, 10));
    Settle();
  }
  /// Until rewards have landed, timers have ticked and the next advert has loaded.
  void Settle() { player->Wait(1.5F); }
  void PassHours(double hours) {
    // The clock jumps instead of the hours being played out, and the game then gets a moment to
    // notice. Negative hours set the clock back.
    player->MoveClock(TimeSpan::FromHours(hours));
    Settle();
  }
};

TEST_F(Shop, TheLargeChestIsFreeOnceAnHourAndThirtyDiamondsMeanwhile) {
  StartWith(R"({"premium": 59})");
  Goods expected = Owned() + InTable(ShopChest::Large, 1);
  DoubleTap(LargeFree);
  Claim();
  EXPECT_EQ(Owned(), expected);
  EXPECT_TRUE(ShowsNear(LargeBuy, "00:59:"));

  DoubleTap(LargeBuy);
  Claim();
  // One chest at 30 leaves 29 of the 59 diamonds. Had the double tap before bought two, the sum
  // below would show it.
  Tap(LargeBuy);  // a diamond short
  expected = expected + InTable(ShopChest::Large, 1) + Goods{.diamonds = -30};
  EXPECT_EQ(Owned(), expected);
  EXPECT_THAT(See().popups, testing::IsEmpty());

  Relaunch();
  // Two Large chests have brought 30 XP each. That is short of the 100 for the next level, which
  // is why both are counted from the table for level 1.
  EXPECT_TRUE(ShowsNear("Progress", "60/100 XP"));
  EXPECT_FALSE(Offers(LargeFree));
  PassHours(1);
  EXPECT_TRUE(Offers(LargeFree));
  EXPECT_FALSE(Offers(LargeBuy));
}

TEST_F(Shop, TheMegaChestTakesATicketThenAnAdvertThenDiamonds) {
  StartWith(R"({"premium": 200, "megaChestTicket": 1})");
  const Goods bonus{.coins = 500};
  Goods expected = Owned() + bonus + InTable(ShopChest::Mega, 1);
  EXPECT_TRUE(ShowsNear(MegaFree, "FREE (1)"));
  DoubleTap(MegaFree);
  Claim();
  // The ticket is spent, so this press opens an advert, and breaking it off must bring neither
  // goods nor XP.
  Tap(MegaFree);
  WalkOutOfAdvert();
  EXPECT_EQ(Owned(), expected);
  EXPECT_TRUE(ShowsNear("Progress", "100/300 XP"));

  DoubleTap(MegaFree);
  SitThroughAdvert();
  Claim();
  EXPECT_TRUE(ShowsNear(MegaBuy, "05:59:"));
  EXPECT_FALSE(Offers(MegaFree));
  DoubleTap(MegaBuy);
  Claim();
  // A Mega chest brings 200 XP. The first fills level 1 and leaves 100/300 in level 2, the second
  // fills that too, so the three chests draw from the tables for levels 1, 2 and 3. Each adds 500
  // coins, and only the last costs diamonds.
  expected =
      expected + bonus + InTable(ShopChest::Mega, 2) + bonus + InTable(ShopChest::Mega, 3) + Goods{.diamonds = -200};
  EXPECT_EQ(Owned(), expected);
}

TEST_F(Shop, NothingIsChargedForAChestWhosePopupCannotOpen) {
  StartWith(R"({"premium": 200, "adTicket": 1})");
  // A chest popup made in advance and switched off at once takes the place of the one that the
  // shop would open.
  const auto hide = [](ChestRewardPopup& popup) { popup.PopupObject().SetActive(false); };
  UIFactory::Instance->CreatePopup<ChestRewardPopup>(PopupsName::ChestReward, CanvasParentName::DEFAULT, hide, false);
  // The whole wallet is compared and not just the Goods, so that a spent ticket would show as
  // well.
  const auto wallet = See().wallet;
  for (const std::string_view button : {LargeFree, MegaFree, MegaBuy}) Tap(button);
  EXPECT_EQ(See().wallet, wallet);
  EXPECT_TRUE(Offers(LargeFree) && Offers(MegaFree));
  EXPECT_TRUE(ShowsNear("Progress", "0/100 XP"));
}

TEST_F(Shop, WhatWasPaidForIsKeptIfTheGameClosesBeforeItArrives) {
  StartWith(R"({"premium": 700})");
  // The sack gives 2500 coins for 500 diamonds, and the chest adds 500 coins for 200, which
  // together uses up the 700.
  const Goods expected = Owned() + Goods{2500 + 500, -700} + InTable(ShopChest::Mega, 1);
  Tap("Sack/Action");
  Tap(MegaBuy);
  // Saved right after the tap, with the coins still on their way and the chest unclaimed. The
  // payment and what it bought must both be in that save.
  player->Blur();
  Restart();
  EXPECT_EQ(Owned(), expected);
}

TEST_F(Shop, AClaimIsPaidOnceIfTheGameDiesBeforeItsRewardsArrive) {
  struct Purchase {
    std::string_view button;
    // Such a purchase has a popup to claim, so it gets a third run, in which the game dies just
    // after the claim is pressed.
    bool opensChest;
    std::string_view spent;  // the button that the claim uses up
  };
  // The save as it was before any launch is put back before each run, so that runs do not build on
  // one another and their gains can be compared.
  const std::string fresh = platform::ReadFile(dataFolder / std::string(SaveController::SaveFileName)).value();
  for (const Purchase& purchase :
       {Purchase{FreeCoins, false, ""}, Purchase{"Sack/Action", false, ""}, Purchase{Special, false, ""},
        Purchase{"Offer 1/Action", false, "Offer 1/Action"}, Purchase{LargeFree, true, LargeFree},
        Purchase{MegaBuy, true, ""}, Purchase{IdlePack, true, ""}}) {
    SCOPED_TRACE(purchase.button);
    // The gain goes out through a reference, because ASSERT can be used only in a function that
    // returns nothing.
    const auto gainedBy = [&](bool dies, bool claimsChest, Goods& gained) {
      Kill();
      ASSERT_TRUE(platform::WriteFileDurably(dataFolder / std::string(SaveController::SaveFileName), fresh));
      PutInSave("CurrenciesData", R"({"coin": 5000, "premium": 5000})");
      Start();
      const Goods before = Owned();
      // The idle pack's button is pressed before the shop is entered; the others are on the
      // shelves.
      if (purchase.button == IdlePack) {
        Use(IdlePack);
      } else {
        EnterShop();
        Tap(purchase.button);
      }
      if (claimsChest) Use("ChestRewardPopup.claimButton");
      // Only a calm run claims what is open, waits for it to land and quits. A dying one goes
      // straight to the next launch.
      if (!dies) {
        if (purchase.opensChest && !claimsChest) Claim();
        Settle();
        player->Quit();
      }
      Relaunch();
      // The chest was given before the death, so its popup must not come back to be claimed again.
      EXPECT_THAT(See().popups, testing::IsEmpty());
      if (!purchase.spent.empty()) {
        EXPECT_FALSE(Offers(purchase.spent));
      }
      if (purchase.button == FreeCoins) {
        // The claim that needs no advert is used up, and the day's ten others are left.
        EXPECT_TRUE(ShowsNear(FreeCoins, "FREE(10)"));
      }
      gained = Owned() - before;
    };
    Goods calmly;
    Goods killed;
    gainedBy(false, false, calmly);
    // Without this, runs that all gained nothing would pass as equal.
    EXPECT_NE(calmly, Goods{});
    gainedBy(true, false, killed);
    EXPECT_EQ(killed, calmly);
    if (purchase.opensChest) {
      gainedBy(true, true, killed);
      EXPECT_EQ(killed, calmly);
    }
  }
}

TEST_F(Shop, TheCounterCountsTheCoinsAsTheyLand) {
  StartWith(R"({"coin": 1234})");
  Tap(FreeCoins);
  // The balance has the 500 coins at once, 1234 + 500 = 1734, while the counter on the screen
  // shows the old sum until they land.
  EXPECT_EQ(Balance(CurrencyType::Coin), 1734);
  EXPECT_TRUE(See().Shows("1234"));
  EXPECT_FALSE(See().Shows("1734"));
  Settle();
  EXPECT_TRUE(See().Shows("1734"));
}

TEST_F(Shop, AnAdvertThatOutlivesTheScreenTouchesNothing) {
  StartWith("{}");
  // The claims that need no advert are used up first, so that those buttons open an advert in the
  // loop below.
  Tap(FreeCoins);
  Tap(Special);
  Settle();
  const Goods before = Owned();
  for (const std::string_view button : {MegaFree, FreeCoins, Special, Redraw}) {
    Tap(button);
    // The shop is left while the advert plays, so its end finds no screen to report to. Watching
    // it to the end must then give nothing, even after the shop is entered again.
    GameStateMachine::Instance->SwitchState(GameStateId::BattleState);
    SitThroughAdvert();
    EnterShop();
  }
  EXPECT_EQ(Owned(), before);
}

TEST_F(Shop, ThePreviewLeafsThroughTheLevelsFromThePlayersOwn) {
  // Level 99 lies beyond the last table and must be brought down to it, so the preview opens at
  // the last level with no way to the right.
  PutInSave("ChestSectionState", R"({"level": 99})");
  StartWith("{}");
  EXPECT_TRUE(ShowsNear("Progress", "MAX"));
  Tap("Info");
  player->Wait(1);
  EXPECT_FALSE(See().CanUse("ChestInfoPopup.rightArrow"));
  // One press a level: from the last level, LastLevel() - 1 presses lead to level 1, where the
  // left arrow goes too.
  for (int level = Content::Load<ChestTables>("shop/tables/contents").LastLevel(); level > 1; --level) {
    Use("ChestInfoPopup.leftArrow");
  }
  EXPECT_FALSE(See().CanUse("ChestInfoPopup.leftArrow"));
  EXPECT_TRUE(See().Shows("LV.1"));
  EXPECT_TRUE(See().Shows(fmt::format("x{}", InTable(ShopChest::Large, 1).coins)));
  Use("ChestInfoPopup.closeButton");
  EXPECT_THAT(See().popups, testing::IsEmpty());
}

TEST_F(Shop, CoinsAreSoldOnceAndOnlyToAWalletThatCoversThem) {
  StartWith(R"({"premium": 1999})");
  const Goods before = Owned();
  // 1999 - 500 leaves 1499, one short of the wagon. A second sack from the double tap would leave
  // 999 and show in the goods below.
  DoubleTap("Sack/Action");
  Tap("Wagon/Action");  // a diamond short
  Settle();
  EXPECT_EQ(Owned(), before + Goods({2500, -500}));
}

TEST_F(Shop, EachDailyOfferIsSoldOnceAtItsPrice) {
  StartWith("{}");
  const Goods poor = Owned();
  Tap("Offer 1/Action");
  Settle();
  EXPECT_EQ(Owned(), poor);
  const std::vector<DailyItemData> offers = DailyItemsManager::Instance->GetItems();
  ASSERT_EQ(offers.size(), 8);

  Kill();
  StartWith(R"({"coin": 5000, "premium": 5000})");
  Goods expected = Owned();
  // Index 0 is the special offer, which is claimed and not bought, so the priced ones begin at 1.
  for (size_t i = 1; i < offers.size(); ++i) {
    const ItemProgress& item = *EquipmentSystem().GetItemProgress(offers[i].itemType);
    const int before = item.CurrentFragments();
    DoubleTap(fmt::format("Offer {}/Action", i));
    Settle();
    EXPECT_TRUE(item.IsUnlocked());
    EXPECT_EQ(item.CurrentFragments(), before + offers[i].amount);
    const bool green = item.Rarity() == CardRarity::Green;
    // The price of a single fragment, 6 coins or 2 diamonds for a green item and 30 or 10 for any
    // other. Five green ones for coins cost 30.
    const Goods each =
        offers[i].currency == CurrencyType::Coin ? Goods{.coins = green ? 6 : 30} : Goods{.diamonds = green ? 2 : 10};
    expected = expected + Goods{-each.coins * offers[i].amount, -each.diamonds * offers[i].amount, offers[i].amount};
  }
  EXPECT_EQ(Owned(), expected);
  Relaunch();
  EXPECT_FALSE(Offers("Offer 7/Action"));
  // A sold offer stays sold through a relaunch and an advert broken off. Only a watched one brings
  // new offers.
  Tap(Redraw);
  WalkOutOfAdvert();
  EXPECT_FALSE(Offers("Offer 7/Action"));
  Tap(Redraw);
  SitThroughAdvert();
  EXPECT_TRUE(Offers("Offer 7/Action"));
}

TEST_F(Shop, TheDailyOffersAnnounceWhatChangedAndNothingElse) {
  // In UTC the local day and the UTC day change together, so one jump past midnight renews
  // everything at once.
  const TimeZone utc{"UTC0"};
  StartWith(R"({"coin": 5000, "premium": 5000})");
  DailyItemsManager& daily = *DailyItemsManager::Instance;
  Scope listening;
  std::vector<std::string> heard;
  daily.OnItemsUpdated.Subscribe(listening, [&] { heard.emplace_back("items"); });
  daily.OnSpecialFreeAvailabilityChanged.Subscribe(listening, [&] { heard.emplace_back("special"); });
  daily.OnSectionRefreshed.Subscribe(listening, [&] { heard.emplace_back("redrawn"); });
  daily.OnDailySectionCountChanged.Subscribe(listening, [&](int left) { heard.push_back(std::to_string(left)); });
  // Makes a change, expects it to report success, and hands over what was heard meanwhile. The
  // list is emptied by this, so each check sees only its own announcements.
  const auto hears = [&](const std::function<bool()>& change) {
    EXPECT_TRUE(change());
    return std::exchange(heard, {});
  };
  using testing::ElementsAre;

  EXPECT_THAT(hears([&] { return daily.ClaimSpecialFreeReward() != nullptr; }), ElementsAre("special", "items"));
  // A claim that is refused returns null and must stay silent, as must a second purchase of the
  // same offer.
  EXPECT_THAT(hears([&] { return daily.ClaimSpecialFreeReward() == nullptr; }), ElementsAre());
  EXPECT_THAT(hears([&] { return daily.ClaimSpecialAdReward() != nullptr; }), ElementsAre("special", "items"));
  const std::string first = daily.GetItems()[1].id;
  EXPECT_THAT(hears([&] { return daily.PurchaseFragment(first) != nullptr; }), ElementsAre("items"));
  EXPECT_THAT(hears([&] { return daily.PurchaseFragment(first) == nullptr; }), ElementsAre());
  // The number is how many redraws are left of the day's 20.
  EXPECT_THAT(hears([&] { return daily.RefreshSectionByAd(); }), ElementsAre("items", "redrawn", "19"));
  EXPECT_THAT(hears([&] {
                PassHours(12.5);  // past midnight
                return daily.IsSpecialFreeAvailable();
              }),
              ElementsAre("items", "special", "20"));
}

TEST_F(Shop, TheNoAdsSectionsGrantTheirStatesAndThenLeave) {
  // Takes back the purchase that the fixture records, as this test needs the offer still to be
  // open.
  PutInSave("Ads.FullNoAds.State", "{}");
  StartWith("{}");
  const Goods before = Owned();
  EXPECT_TRUE(See().Shows("+ 5,000 GOLD COINS") && See().Shows("23:59:"));
  Use("ShopUI.acceptButton");
  EXPECT_FALSE(Offers("No Ads"));
  // The first section only does away with adverts and gives no goods. The 5000 coins and 2000
  // diamonds come with the second.
  EXPECT_EQ(Owned(), before);
  Use("FullNoAdsShopCard.acceptButton");
  Relaunch();
  EXPECT_FALSE(Offers("No Ads") || Offers("Full No Ads"));
  EXPECT_EQ(Owned(), before + Goods({5000, 2000}));
}

TEST_F(Shop, AClockSetBackLeavesNoWaitLongerThanItsOwn) {
  PutInSave("Ads.FullNoAds.State", "{}");
  Start();
  Use(IdlePack);
  Claim();
  EnterShop();
  Tap(LargeFree);
  Claim();
  EXPECT_FALSE(Offers(LargeFree));

  // End times saved before the jump now lie a year ahead. Each wait must shrink to its own length,
  // so that an hour later the chest is free again and the pack's timer has run out.
  PassHours(-24 * 365);
  EXPECT_LE(FullNoAdsOfferService::Instance->TimeRemaining(), TimeSpan::FromHours(24));
  PassHours(1);
  EXPECT_TRUE(Offers(LargeFree));
  EXPECT_FALSE(TimerService::Instance->HasTimer(IdlePackController::TimerId));
}

TEST_F(Shop, RedrawsSpentOnADayAheadStaySpentWhenThatDayComes) {
  StartWith(R"({"adTicket": 5})");
  PassHours(24);
  // One redraw on the day ahead leaves 19 of 20, and one on the day before leaves 18. Returning to
  // the day ahead must not bring a fresh 20, or moving the clock to and fro would give redraws
  // without end.
  Tap(Redraw);
  PassHours(-24);
  EXPECT_TRUE(ShowsNear(Redraw, "Daily limits: 19"));
  Tap(Redraw);
  EXPECT_TRUE(See().Shows("Daily limits: 18"));
  PassHours(24);
  EXPECT_TRUE(ShowsNear(Redraw, "Daily limits: 18"));
}

TEST_F(Shop, DamagedRecordsLoadToAUsableShop) {
  // The record is dated today, so that it is not replaced merely for being old and its damaged
  // offer is really read.
  const int64_t today = options.now.Date().Ticks();
  const auto daily = [&](std::string_view offer) {
    // fmt puts the date in for {0}, twice, and the offer's fields for {1}. The doubled braces come
    // out as single ones.
    return fmt::format(R"({{"lastRefreshTicks": {0}, "sectionCount": -9, "lastSectionDateTicks": {0}, "items": [
      {{"id": "special", "amount": 100, "adWatchCount": -5, "freeAvailable": true}}, {{"id": "x", {1}}}]}})",
                       today, offer);
  };
  // The time is close to the largest 64-bit number and would not be reached by waiting, so a
  // loader that trusts it would keep the limits spent for good.
  const std::string farAhead = R"({"remainingAd": -4, "lastResetTicks": 9000000000000000000})";
  // The XP is the largest int, so what the Mega chest adds below must not wrap round. The progress
  // has to read MAX after it.
  PutInSave("ChestSectionState", R"({"level": -3, "xp": 2147483647, "lastDailyResetTicks": -1})");
  PutInSave("CoinShopState", farAhead);
  PutInSave("IdlePackState", farAhead);
  PutInSave(TimerService::SaveKey, R"([{"Id": "LargeFree", "EndTime": 9000000000000000000}])");
  for (const std::string& record : {daily(R"("category": 1, "itemType": 77, "amount": 5, "currency": 0, "price": 30)"),
                                    daily(R"("category": 1, "itemType": 1, "amount": 5, "currency": 9, "price": 30)"),
                                    daily(R"("category": 1, "itemType": 1, "amount": -5, "currency": 0, "price": -30)"),
                                    daily(R"("category": 5, "amount": 5)"), std::string(R"({"items": 3})"),
                                    std::string(R"({"lastRefreshTicks": 9000000000000000000, "items": []})")}) {
    SCOPED_TRACE(record);
    PutInSave("DailyItemsManagerState", record);
    PutInSave("LastCoinFreeClaimTicks", "-1");
    StartWith(R"({"premium": 200})");
    // The last offer is on sale whatever the record held, so a damaged list is repaired or drawn
    // anew in full.
    EXPECT_TRUE(Offers("Offer 7/Action") && Offers(LargeFree));
    EXPECT_TRUE(ShowsNear(Redraw, "Daily limits: 20"));
    Tap(FreeCoins);
    EXPECT_TRUE(See().Shows("FREE(10)"));
    Tap(MegaBuy);
    Claim();
    EXPECT_TRUE(ShowsNear("Progress", "MAX"));
    Kill();
  }
}

TEST_F(Shop, IdlePacksFollowTheirOdds) {
  Start();
  constexpr int Packs = 4000;
  std::map<std::string, int> piles;
  for (int i = 0; i < Packs; ++i) {
    for (const auto& reward : Scene::Get().FindFirst<IdlePackController>()->GenerateIdlePackRewards()) {
      const auto* fragments = dynamic_cast<const FragmentReward*>(reward.get());
      // Fragments are filed by rarity and other rewards by amount, so "50" and "10" in the table
      // below are rewards that are not fragments.
      ++piles[fragments != nullptr ? NameOf(fragments->Rarity()) : std::to_string(reward->VisualAmount())];
    }
  }
  const std::map<std::string, double> perPack{
      {"50", 0.5}, {"10", 0.375}, {"Green", 2.5}, {"Blue", 0.525}, {"Purple", 0.1}};
  // The margin is per pack: 0.1 purple means 400 in 4000 packs, and 240 to 560 pass. An unlisted
  // kind makes at() throw, while the size check finds a listed one that never came.
  for (const auto& [kind, count] : piles) EXPECT_NEAR(count / double{Packs}, perPack.at(kind), 0.04) << kind;
  EXPECT_EQ(piles.size(), perPack.size());
}

/// It is noon in UTC, so the local midnight comes before UTC's in the east and after it in the west.
struct Zone {
  // A POSIX zone counts its offset westwards. EAST-9 is thus nine hours ahead of UTC, where noon
  // is 21:00 with 3 hours to midnight; in WEST8 it is 04:00, with 20 to go.
  const char* name;
  int hoursToMidnight;
};

class ShopDay : public Shop, public testing::WithParamInterface<Zone> {
 protected:
  // Held as a member, so that the zone is set before the test's first launch and lasts until the
  // test ends.
  TimeZone zone{GetParam().name};
};

// Names the cases EAST and WEST after the first four letters, as a test's name may not contain the
// minus sign.
INSTANTIATE_TEST_SUITE_P(Zones, ShopDay, testing::Values(Zone{"EAST-9", 3}, Zone{"WEST8", 20}),
                         [](const auto& info) { return std::string(info.param.name, 4); });

TEST_P(ShopDay, FreeCoinsAndDiamondsRunOutAndComeBackAtLocalMidnight) {
  for (const bool closedOvernight : {false, true}) {
    StartWith(R"({"adTicket": 18})");
    const Goods before = Owned();
    for (const std::string_view button : {FreeCoins, Special}) {
      for (int claim = 0; claim < 10; ++claim) DoubleTap(button);  // one outright, nine for tickets
    }
    // The eleventh and last claim of the day goes by advert, since the 18 tickets are used up.
    // Broken off it must not count, and doubly tapped it must count once.
    for (const std::string_view button : {FreeCoins, Special}) {
      Tap(button);
      WalkOutOfAdvert();
      DoubleTap(button);
      SitThroughAdvert();
    }
    EXPECT_EQ(Owned(), before + Goods({11 * 500, 11 * 100}));

    // Both rounds stop at 23:30 local time. The first starts at noon UTC and, in the east, moves 3
    // - 0.5 hours; the second starts at 00:30, where the first ended, so 23 hours bring it there.
    // The hour that follows crosses midnight.
    PassHours(closedOvernight ? 23 : GetParam().hoursToMidnight - 0.5);
    Relaunch();
    EXPECT_FALSE(Offers(FreeCoins) || Offers(Special));
    player->MoveClock(TimeSpan::FromHours(1));
    // The first round meets midnight with the shop open, the second by a new launch.
    closedOvernight ? Relaunch() : Settle();
    EXPECT_TRUE(Offers("Stack/Badge") && Offers("Special/Badge"));
    Kill();
  }
}

TEST_P(ShopDay, RedrawsRunOutAndComeBackWithTheUtcDayOrNewOffers) {
  StartWith(R"({"adTicket": 21})");
  Tap(Special);
  // The day has 20 redraws, so the last tap must do nothing and one of the 21 tickets stays. The
  // special offer takes none, as its first claim is free.
  for (int redraw = 0; redraw < 21; ++redraw) Tap(Redraw);
  EXPECT_EQ(See().wallet->at("ADTicket"), 1);
  EXPECT_TRUE(ShowsNear(Special, "Ads left: 10"));

  // Redraws come back at whichever is first: the local midnight with its new offers or the UTC
  // midnight 12 hours on. That is 3 hours in the east and 12 in the west.
  PassHours(std::min(GetParam().hoursToMidnight, 12) - 0.5);
  Relaunch();
  EXPECT_TRUE(ShowsNear(Redraw, "Daily limits: 0"));
  PassHours(1);
  Tap(Redraw);
  EXPECT_TRUE(See().Shows("Daily limits: 19"));
  // The special offer waits for the local midnight, which by now has passed only in the east.
  EXPECT_EQ(Offers("Special/Badge"), GetParam().hoursToMidnight < 12);
}

TEST_P(ShopDay, ADayBegunEarlierThanTheOneBeforeGivesNothingTwice) {
  StartWith(R"({"adTicket": 5})");
  const auto claimAll = [&] {
    Tap(FreeCoins);
    Tap(Special);
    Tap(Redraw);
  };
  const auto anythingFree = [&] { return Offers("Stack/Badge") || Offers("Special/Badge"); };
  claimAll();
  EXPECT_FALSE(anythingFree());

  Kill();  // and back at 23:00 of the next day
  // In the east this is 24 + 3 - 1 = 26 hours after noon UTC, which is 23:00 there on the next
  // day.
  options.now = options.now + TimeSpan::FromHours(24 + GetParam().hoursToMidnight - 1);
  Relaunch();
  EXPECT_TRUE(Offers("Stack/Badge") && Offers("Special/Badge"));
  claimAll();
  // Now 01:00. Midnight itself must renew the claims; counting 24 hours from the late start would
  // still withhold them.
  PassHours(2);
  EXPECT_TRUE(Offers("Stack/Badge") && Offers("Special/Badge")) << "at midnight, though the last day began late";
  claimAll();
  EXPECT_TRUE(ShowsNear(Redraw, "Daily limits: 19"));

  PassHours(-24);
  EXPECT_FALSE(anythingFree());
  EXPECT_TRUE(ShowsNear(Redraw, "Daily limits: 19"));
  // From 01:00 a day earlier this leads to 00:30 on the day already claimed, crossing a midnight
  // that must bring nothing.
  PassHours(23.5);
  EXPECT_FALSE(anythingFree()) << "the same day again is not a new one";
  EXPECT_TRUE(ShowsNear(Redraw, "Daily limits: 19"));
}

TEST_P(ShopDay, AClockSetBackDaysInASessionBringsTheNextDayWhenARestartWould) {
  StartWith(R"({"adTicket": 5})");
  Tap(FreeCoins);
  Tap(Special);
  Tap(Redraw);
  const auto anythingFree = [&] { return Offers("Stack/Badge") || Offers("Special/Badge"); };

  PassHours(-24 * 5);
  EXPECT_FALSE(anythingFree());
  // In the east, 21:00 five days back plus 3 + 23.5 hours is 23:30 on the following day, and the
  // midnight in between has brought nothing. The next one, half an hour later, must.
  PassHours(GetParam().hoursToMidnight + 23.5);
  EXPECT_FALSE(anythingFree()) << "the day that the clock now reads as tomorrow was spent already";
  PassHours(1);
  EXPECT_TRUE(Offers("Stack/Badge") && Offers("Special/Badge")) << "not five days on, when the clock catches up";
  EXPECT_TRUE(ShowsNear(Redraw, "Daily limits: 20"));
}

TEST_P(ShopDay, TheIdlePackWaitsHalfAnHourAndSkipsThreeTimesALocalDay) {
  Start();
  // Counts the skips still left before each round: 3, 2, 1, then 0, when the loop stops after
  // claiming a fourth pack. The advert broken off in each round must leave the count as it was.
  for (int skips = 3; skips >= 0; --skips) {
    const Goods before = Owned();
    Use(IdlePack);
    EXPECT_TRUE(See().Shows("30:00") || See().Shows("29:59"));
    Claim();
    EXPECT_GE(Owned().fragments, before.fragments + 2);
    if (skips == 0) break;
    Use(IdlePack);
    WalkOutOfAdvert();
    EXPECT_TRUE(See().Shows(fmt::format("SKIP({})", skips)));
    Use(IdlePack);
    SitThroughAdvert();
    EXPECT_THAT(See().popups, testing::IsEmpty()) << "a skip ends the wait, and gives no pack";
  }
  Start();
  Use(IdlePack);
  Settle();
  // With the skips used up, and remembered through the launch, a press during the wait opens
  // neither an advert nor a pack.
  EXPECT_FALSE(See().advert || See().Shows("SKIP") || See().HasPopup("ChestReward"));

  // Twelve minutes before local midnight the wait is long over, so a pack can be claimed, but no
  // skips are back yet. A quarter of an hour later it is three minutes past, and all three are
  // there while the new wait still runs.
  PassHours(GetParam().hoursToMidnight - 0.2);
  Use(IdlePack);
  Claim();
  EXPECT_FALSE(See().Shows("SKIP"));
  PassHours(0.25);
  EXPECT_TRUE(See().Shows("SKIP(3)"));
}

}  // namespace
}  // namespace cinder
