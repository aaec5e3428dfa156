/*
 * Drives the hub: which features it opens, how its bars, counters and name fit on every screen
 * size, and how it pays grants, cards and videos and follows the server's clock. The fixture
 * enters the hub before each test, and a test that changes the player or the account enters it
 * again to see the effect. Grants are requested about a second after entry, in pages, each request
 * stating how many are already paid; the tests hold, lose or rewrite those replies and then
 * compare the live game, the save and the service.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/BattleFreeze.h"
#include "core/Globals.h"
#include "core/utility.h"
#include "platform/scene/Label.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "server/store/Grants.h"
#include "support/PlayTest.h"

namespace tovrane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The box round a control and all it holds, as drawn on the screen.
Rect drawnBox(const Node& node) {
    Rect box = node.worldBox();
    // Children may stand out past their parent, so the box grows to take in each one, down through
    // all levels. A parent from x 10 to 50 with a child from 40 to 70 gives 10 to 70. Heights
    // count upwards: y is the lower edge and top() the upper.
    for (const auto& child : node.children()) {
        const Rect inner = drawnBox(*child);
        const Vec2 low{std::min(box.x, inner.x), std::min(box.y, inner.y)};
        box = Rect(low, Size{std::max(box.right(), inner.right()) - low.x, std::max(box.top(), inner.top()) - low.y});
    }
    return box;
}

class HubTest : public PlayTest {
protected:
    // Runs before each test body, so whatever a test then sets on the player shows only after
    // another play->hub().
    HubTest() { play->hub(); }

    bool isOpen(std::string_view button) {
        // A locked feature may be hidden or merely disabled, and either counts as closed. The cast
        // throws if the control is no Button.
        return play->visible(button) && dynamic_cast<Button&>(play->control(button)).enabled();
    }
};

TEST_F(HubTest, FeaturesOpenWithTheTowerRecord) {
    const std::pair<const char*, int> locks[] = {
        {"btn_ladder", 30}, {"btn_forge", 40}, {"btn_area", 50},     {"btn_ware", 60},     {"btn_extra", 100},
        {"btn_qifu", 100},  {"btn_rank", 100}, {"btn_xiulian", 100}, {"btn_archive", 100},
    };
    for (const auto& [button, floor] : locks) {
        // Both sides of each threshold are tried: btn_forge must be closed at 39 and open at 40.
        for (const int record : {floor - 1, floor}) {
            user().max_floor = record;
            play->hub();
            EXPECT_EQ(isOpen(button), record == floor) << button << " at " << record;
        }
    }

    // The tower record is still 100 from the loop, and the castle clear added to it is not enough:
    // btn_chaos opens once the extra clear is there too.
    user().castle_clear_cnt = 1;
    play->hub();
    EXPECT_FALSE(isOpen("btn_chaos"));
    user().extra_clear_cnt = 1;
    play->hub();
    EXPECT_TRUE(isOpen("btn_chaos"));
    EXPECT_FALSE(play->visible("btn_pet"));
}

TEST_F(HubTest, OnEveryScreenTheBarsLeaveTheMoonAndTheHerosPedestalInView) {
    constexpr float kMoonRadius = 44;  // Of the disc about the centre of its picture.
    onEveryScreen([&](Size window) {
        const float barBottom = play->control("img_top_bar").worldBox().y;
        // The disc is smaller than its picture, so the radius is added to the centre instead of
        // taking the top of the box.
        EXPECT_LE(play->control("img_moon").worldBox().center().y + kMoonRadius, barBottom) << window.height;
        EXPECT_LE(play->control("img_hero").worldBox().top(), barBottom) << window.height;
        // The cards may cover the pedestal's lower half but must not reach above its middle.
        const Rect pedestal = play->control("img_pedestal").worldBox();
        for (const char* card : {"btn_battle", "btn_extra", "btn_area", "btn_chaos"})
            EXPECT_LE(play->control(card).worldBox().top(), pedestal.center().y) << card << " at " << window.height;
    });
}

TEST_F(HubTest, TheCountersStandSideBySideInOneTypeForEveryAmountUpToTenDigits) {
    constexpr double kSmallestType = 19;
    struct Case {
        double gold, yb;
        // False means that the counters must not stand level with a gap between them. They still
        // may not overlap.
        bool isSideBySide;
    };
    // Every length up to ten digits in its widest figures, beside the shortest and beside itself; beyond, two pairs
    // that would leave the longest name too little room.
    std::vector<Case> cases = {{1'234'567, 1'234'567, true},
                               {1'234'567'890, 1'234'567'890, true},
                               {99'999'999'999, 99'999'999'999, false},
                               {99'999'999'999'999, 99'999'999'999'999, false}};
    // Amounts of nothing but nines, from 9 to 9,999,999,999: ten lengths with three pairs each,
    // which with the four above makes 34 cases for each screen.
    for (double amount = 9; amount < 1e10; amount = amount * 10 + 9)
        for (const Case pair : {Case{amount, 1, true}, Case{1, amount, true}, Case{amount, amount, true}})
            cases.push_back(pair);
    // What else stands in the bar level with the counters or below them.
    const char* const others[] = {"img_head", "txt_name", "btn_vip", "btn_setting", "btn_renwu", "btn_qqfl"};

    onEveryScreen([&](Size window) {
        // As long a name as the game takes, which its label shrinks to the most room it has.
        user().name = "云游子云游子";
        for (const auto& [gold, yb, isSideBySide] : cases) {
            play->set("user.gold", gold);
            account().yb = yb;
            // Entered again for every pair, so the bar is laid out afresh for these amounts.
            play->hub();
            const auto where = testing::Message() << window.height << ": " << gold << " " << yb;
            const auto& goldLabel = dynamic_cast<const Label&>(play->control("txt_gold"));
            const auto& ybLabel = dynamic_cast<const Label&>(play->control("txt_yb"));
            EXPECT_EQ(goldLabel.text(), utility::totalNum(gold)) << where;
            EXPECT_EQ(ybLabel.text(), utility::totalNum(yb)) << where;
            EXPECT_GE(std::min(goldLabel.shownFontSize(), ybLabel.shownFontSize()), kSmallestType) << where;

            // With the currencies' icons and the video mark, which stand out past the pills' ends.
            const Rect goldPill = drawnBox(play->control("gold"));
            const Rect ybPill = drawnBox(play->control("yb"));
            // Whether they are level is judged by the pills' own boxes and the gap by the drawn
            // ones, as an icon that stands out may change a drawn box's lower edge.
            const bool isLevel = play->control("gold").worldBox().y == play->control("yb").worldBox().y;
            // Tested in both directions: a pair that should not be side by side fails here if it
            // is.
            EXPECT_EQ(isLevel && goldPill.right() < ybPill.x, isSideBySide) << where;
            // Only counters that stand next to each other have to share one type size.
            if (isSideBySide) {
                EXPECT_EQ(goldLabel.shownFontSize(), ybLabel.shownFontSize()) << where;
            }
            // Holds for every layout, the stacked one included.
            EXPECT_TRUE(goldPill.intersection(ybPill).empty()) << where;
            for (const auto* label : {&goldLabel, &ybLabel}) {
                const Rect pill = label->parent()->worldBox();
                const Rect text = label->worldBox();
                // Only the sides are compared: the text must not run out of its pill to the left
                // or right.
                EXPECT_TRUE(pill.x <= text.x && text.right() <= pill.right()) << where << " " << label->name();
                // From here on the icons count as well: neither counter may leave the screen on
                // the right or touch its neighbours in the bar.
                const Rect drawn = drawnBox(*label->parent());
                EXPECT_LE(drawn.right(), screenSize().width) << where << " " << label->name();
                for (const char* other : others)
                    EXPECT_TRUE(drawn.intersection(play->control(other).worldBox()).empty())
                        << where << " " << label->name() << " over " << other;
            }
        }
    });
}

TEST_F(HubTest, TheNameStandsInLegibleTypeAndIsCutShortOnlyWhereEvenThatHasNoRoom) {
    constexpr double kSmallestType = 19;
    struct Case {
        const char* name;
        double amount;  // Of both counters.
        bool isWhole;
    };
    // The shortest name and the longest the game takes, beside the shortest counters and beside ten digits.
    const Case cases[] = {{"甲", 1, true},
                          {"甲", 1'234'567'890, true},
                          {"云游子云游子", 1, true},
                          {"云游子云游子", 1'234'567'890, false},
                          {"Wanderer", 1'234'567'890, true}};

    onEveryScreen([&](Size window) {
        // The id follows the name in the same label, so both share the room that the counters
        // leave.
        const std::string tag = fmt::format("(ID:{})", account().id);
        for (const auto& [name, amount, isWhole] : cases) {
            user().name = name;
            play->set("user.gold", amount);
            account().yb = amount;
            play->hub();
            const auto where = testing::Message() << window.height << ": " << name << " " << amount;
            const auto& label = dynamic_cast<const Label&>(play->control("txt_name"));
            EXPECT_GE(label.shownFontSize(), kSmallestType) << where;
            // Where the name should fit, the label must be exactly name and id; where it should
            // not, a cut is required, so a whole name fails as well.
            if (isWhole) {
                EXPECT_EQ(label.text(), name + tag) << where;
            } else {
                // The name is cut, not the id.
                EXPECT_THAT(label.text(), testing::EndsWith("…" + tag)) << where;
                // What is left after taking off the id and the 3 bytes of the ellipsis in UTF-8
                // must be the start of the name. For "云游…(ID:7)" that is 15 - 6 - 3 = 6 bytes, the
                // two characters 云游.
                EXPECT_TRUE(
                    std::string_view(name).starts_with(label.text().substr(0, label.text().size() - tag.size() - 3)))
                    << where << " " << label.text();
            }
            const Rect text = label.worldBox();
            // Both counters are checked, since either may reach further left, above all when they
            // are stacked.
            EXPECT_LE(text.right(), drawnBox(play->control("gold")).x) << where;
            EXPECT_LE(text.right(), drawnBox(play->control("yb")).x) << where;
            EXPECT_GE(text.x, 0) << where;
        }
    });
}

TEST_F(HubTest, EveryCounterShowsTheLargestAmountInFullAndInLegibleType) {
    // The largest amount that is still written digit by digit, and the smallest type of the game.
    constexpr double kLargestAmount = 99'999'999'999'999;
    constexpr double kSmallestType = 19;
    // A record of 100 opens the locked features whose screens are visited below.
    user().max_floor = 100;
    // A double holds whole numbers exactly up to 2^53, about 9.0e15, so these fourteen digits
    // suffer no rounding.
    game().addGold(kLargestAmount);
    account().yb = kLargestAmount;

    // The taps that open a screen, and its counters.
    const std::pair<std::vector<const char*>, std::vector<const char*>> screens[] = {
        {{}, {"txt_gold", "txt_yb"}},
        {{"btn_equip"}, {"img_gold/lbl_gold"}},
        {{"btn_forge"}, {"img_gold/lbl_gold"}},
        {{"btn_qifu"}, {"img_gold/lbl_gold"}},
        {{"btn_ware"}, {"img_gold/lbl_gold"}},
        {{"btn_bag"}, {"img_gold/lbl_gold"}},
        {{"img_hero"}, {"lbl_gold"}},
        {{"img_head"}, {"lbl_gold", "lbl_balance"}},
        {{"btn_shop"}, {"lbl_gold", "lbl_myyb"}},
        {{"btn_chengji"}, {"lbl_gold", "lbl_myyb"}},
        {{"btn_bank"}, {"lbl_myyb"}},
        {{"btn_renwu"}, {"lbl_myyb"}},
        {{"btn_ladder"}, {"lbl_myyb"}},
        {{"btn_xiulian"}, {"lbl_balance"}},
        {{"btn_archive"}, {"lbl_balance"}},
        {{"btn_archive", "btn_lingdan"}, {"lbl_balance"}},
        {{"btn_battle"}, {"lbl_yb"}},
    };
    // One unit of slack on each side, so that a pill flush with the screen's edge still counts as
    // inside.
    const Rect screen = Rect({}, screenSize()).grown(1);
    for (const auto& [taps, counters] : screens) {
        // Each list of taps starts from the hub; the empty list checks the hub itself.
        play->hub();
        for (const char* control : taps) play->tap(control);
        const std::string where = taps.empty() ? "hub" : taps.back();
        for (const char* counter : counters) {
            const auto& label = dynamic_cast<const Label&>(play->control(counter));
            const Rect text = label.worldBox();
            const Rect pill = label.parent()->worldBox();
            EXPECT_EQ(label.text(), "99,999,999,999,999") << where << " " << counter;
            EXPECT_GE(label.shownFontSize(), kSmallestType) << where << " " << counter;
            // A box lies within another if its lower left and upper right corners do, so two
            // points are enough.
            EXPECT_TRUE(pill.contains(text.origin()) && pill.contains({text.right(), text.top()}))
                << where << " " << counter;
            EXPECT_TRUE(screen.contains(pill.origin()) && screen.contains({pill.right(), pill.top()}))
                << where << " " << counter;
        }
    }
}

TEST_F(HubTest, EveryGrantIsPaidOnceAndSavedWhateverComesBeforeIt) {
    // The entries mix numbers and texts for the same fields, and both forms have to be read. Some
    // carry amounts that must not be paid: the two of product 102 give one piece of equipment each
    // and neither their gp nor their yb, and product 7 gives its 5 coins but not its 99 yb.
    network->rewrite("getChargeGold", [](Json& reply) {
        reply["data"] =
            Json::parse(R"([{"productId": 100, "gp": 300, "yb": 0}, {"productId": 103, "gp": "200", "yb": 10},
                                        {"productId": 102, "gp": 9999, "yb": 1}, {"productId": 102, "gp": 1, "yb": 2},
                                        {"productId": "101", "gp": 0, "yb": 20}, {"productId": 7, "gp": 5, "yb": 99}])");
    });
    // Just past the first second, when the hub asks for its grants.
    play->wait(1.1);

    // The reply does not name the piece, so the expected name is taken from the bag.
    const std::string gift = "GM回馈老玩家，获得装备【" + user().items.at(0)->name + "】×2";
    EXPECT_THAT(play->tips(), ElementsAre("获得推荐奖励", "比武台奖励元宝 10", "比武台奖励铜币 200", gift,
                                          "回馈老玩家，赠送20元宝", "获得金币 +305"));
    EXPECT_EQ(play->text("txt_yb"), "30");
    // 300 + 200 + 5 coins. The 200 have a tip of their own, so the summed tip says 305; the yb are
    // 10 + 20.
    EXPECT_EQ(saved().user.gold, 505);
    EXPECT_EQ(saved().user.items.size(), 2);
}

TEST_F(HubTest, AGrantThatArrivesAfterTheHubIsGoneIsStillKept) {
    staff.grantCoins(account().id, 1234);
    // The request has to be under way before the hub is replaced, hence the hold first and then
    // the wait.
    network->hold("getChargeGold");
    play->wait(1.1);
    play->hub();

    network->release();
    // The answer belongs to a hub that is gone, yet the counter of the new one must show the
    // coins.
    EXPECT_EQ(play->text("txt_gold"), "1,234");
    EXPECT_EQ(saved().user.gold, 1234);
}

TEST_F(HubTest, AGrantLostWithItsReplyOrItsSaveIsPaidOnceWhenTheGameIsBackAtTheHub) {
    enum class Fault { ReplyLost, ClosedBeforeTheReply, ClosedAfterTheSave };
    for (const Fault fault : {Fault::ReplyLost, Fault::ClosedBeforeTheReply, Fault::ClosedAfterTheSave}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // A player for each fault, so the grants and balances of one do not count in the next.
        switchTo("player" + std::to_string(static_cast<int>(fault)));
        play->hub();
        const double coins = saved().user.gold;
        staff.grantYb(account().id, 20);
        staff.grantCoins(account().id, 500);
        // ClosedAfterTheSave needs no fault on the network: the grants are paid and saved, and the
        // risk is that they are paid again after the restart.
        if (fault == Fault::ReplyLost) network->lose("getChargeGold");
        if (fault == Fault::ClosedBeforeTheReply) network->hold("getChargeGold");
        play->wait(1.1);
        // After a lost reply the game runs on, so the same session has to ask again.
        if (fault != Fault::ReplyLost) restart();

        // The first entry shows that the grants have arrived, the second that they are not added
        // once more.
        for (int entry = 0; entry < 2; ++entry) {
            // The lost page is asked for again after a pause of up to 1.5 s, which may outlast the new hub's first
            // second: the new hub then leaves the page to it.
            enterHub();
            play->wait(1);
            EXPECT_EQ(saved().user.gold, coins + 500);
            EXPECT_EQ(account().yb, 20);
        }
        EXPECT_EQ(ybOnTheService(), 20);
    }
}

TEST_F(HubTest, ManyGrantsArePaidAPageAtATimeEachOnceThoughAReplyIsLostBetweenThem) {
    constexpr int kGrants = 250;
    // Every amount is different, so a grant left out or paid twice changes the sum.
    for (int coins = 1; coins <= kGrants; ++coins) staff.grantCoins(account().id, coins);
    staff.grantYb(account().id, 20);
    const double before = saved().user.gold;
    const auto paidMarks = [&] {
        std::vector<std::string> marks;
        for (const auto& request : network->sent("getChargeGold")) {
            const std::string_view url = request.url;
            // Skips the five characters of "paid=" and reads up to the next &. If none follows,
            // find returns npos and substr stops at the end of the URL.
            const auto start = url.find("paid=") + 5;
            marks.emplace_back(url.substr(start, url.find('&', start) - start));
        }
        return marks;
    };
    network->hold("getChargeGold");
    play->wait(1.1);
    // The first page is paid and saved; the reply to the second is lost.
    network->lose("getChargeGold");
    // The reply to the first page is released only once the loss is arranged, because paying that
    // page sends the request for the second.
    network->release();
    constexpr int kPage = server::kGrantsPerReply;
    // With 50 grants to a page this is 1 + 2 + ... + 50 = 1275.
    EXPECT_EQ(saved().user.gold, before + kPage * (kPage + 1) / 2);

    enterHub();
    play->wait(1);
    // 250 * 251 / 2 = 31,375 coins; the yb grant is the 251st and comes alone on the last page.
    EXPECT_EQ(saved().user.gold, before + kGrants * (kGrants + 1) / 2);
    EXPECT_EQ(account().yb, 20);
    // The second page asked for again after a pause, and each after it up to the last, which says that nothing remains;
    // the new hub asks for none while a page is under way, and after the last only if its second came later.
    std::vector<std::string> marks = paidMarks();
    if (marks.size() == 8 && marks.back() == "251") marks.pop_back();
    // Each mark is the number of grants already paid. Only 50 appears twice, for the page whose
    // reply was lost; the first page is not asked for again.
    EXPECT_THAT(marks, ElementsAre("0", "50", "50", "100", "150", "200", "250"));
    // One more entry, to show that nothing is left to pay.
    enterHub();
    EXPECT_EQ(saved().user.gold, before + kGrants * (kGrants + 1) / 2);
    EXPECT_EQ(ybOnTheService(), 20);
}

TEST_F(HubTest, ThreeHundredGrantsShowAFewTipsOfSummedAmountsAndTheHubTakesTapsWhileTheyCome) {
    // 240 coin grants, 50 of yb and 10 of equipment make 300, listed in that order. The fifth page
    // therefore mixes the last 40 coin grants with 10 of yb, and the sixth holds the other 40 of
    // yb and the equipment.
    for (int coins = 1; coins <= 240; ++coins) staff.grantCoins(account().id, coins);
    for (int each = 0; each < 50; ++each) staff.grantYb(account().id, 2);
    for (int each = 0; each < 10; ++each) staff.grantEquip(account().id, 1);
    network->hold("getChargeGold");
    play->wait(1.1);
    // The first reply is still held here, so opening and closing the settings shows that waiting
    // for grants does not block the hub.
    play->tap("btn_setting");
    EXPECT_TRUE(play->visible("sp_music")) << "the first page held the hub";
    play->tap("btn_back");

    network->release();
    play->wait(1);
    // One page lists 50, and a page's tips come one for each kind.
    const std::string gift = "GM回馈老玩家，获得装备【" + user().items.at(0)->name + "】×10";
    // The sums of 1 to 50, 51 to 100, 101 to 150 and 151 to 200, then 201 to 240 for 8820. Ten
    // grants of 2 yb give 20 and the remaining forty give 80.
    EXPECT_THAT(play->tips(), ElementsAre("获得金币 +1275", "获得金币 +3775", "获得金币 +6275", "获得金币 +8775",
                                          "回馈老玩家，赠送20元宝", "获得金币 +8820", "回馈老玩家，赠送80元宝", gift));
    // 300 grants at 50 a page: the sixth page is full and still ends the series.
    EXPECT_EQ(network->sent("getChargeGold").size(), 6);
    EXPECT_EQ(saved().user.gold, 240 * 241 / 2);
    EXPECT_EQ(saved().user.items.size(), 10);
    EXPECT_EQ(play->text("txt_yb"), "100");
}

TEST_F(HubTest, TheMonthCardPaysOnceAndCountsItsDaysOnceTheClockAnswers) {
    staff.giveCard(account().id, server::Card::Month);
    // Time stands unanswered while the hub opens. The card's coins are paid all the same, but the
    // days left stay blank and the daily tasks are not requested until the clock is known.
    clock.advance(1.5 * kSecondsPerDay);
    restart();
    network->hold("syncTime");
    play->hub();
    EXPECT_THAT(play->tips(), Contains("获得特权金币奖励 +10000"));
    EXPECT_EQ(saved().user.gold, 10000);
    EXPECT_EQ(play->text("lbl_time"), "");
    EXPECT_THAT(network->sent("getDailyTask"), IsEmpty());

    network->release();
    // A day and a half after the card was given, the label counts 28 days.
    EXPECT_EQ(play->text("lbl_time"), "28天");
    // Entering again on the same day must not pay the card's coins a second time.
    play->hub();
    EXPECT_EQ(user().gold, 10000);
}

TEST_F(HubTest, TheDaysCountsAreVoidedOnlyByANewDay) {
    user().addDailyTask(DailyTaskKind::Forge);
    play->hub();
    // Over five minutes at the hub the server's time is asked for again, and an answer within the
    // same day must leave the count alone.
    play->wait(301);
    EXPECT_EQ(network->sent("syncTime").size(), 3);
    EXPECT_EQ(user().daily_task.size(), 1);

    // The day turns while the game is in the background, so the return to it has to notice the new
    // day and save the emptied counts.
    play->background();
    clock.advance(kSecondsPerDay);
    play->foreground();
    EXPECT_THAT(saved().user.daily_task, IsEmpty());
    play->wait(1.1);
    // The last digit is left open, as it depends on the few seconds that pass on the way here.
    EXPECT_THAT(play->text("lbltime"), HasSubstr("2025-01-11 12:05:0"));

    // A count made after the turn belongs to the new day: entering the hub again must neither void
    // it nor send a second getDailyTask.
    user().addDailyTask(DailyTaskKind::Forge);
    play->hub();
    EXPECT_EQ(user().daily_task.size(), 1);
    EXPECT_EQ(network->sent("getDailyTask").size(), 1);
}

TEST_F(HubTest, AStoredFreezeIsJudgedOnlyByTheServersClock) {
    battleFreeze::begin();
    // The clock runs on across the restart, so the freeze has to be judged from what was stored.
    // About two minutes of it remain.
    clock.advance(779.5);
    restart();
    // The hub's own request for the time fails here, and the countdown must be right nonetheless.
    network->drop("syncTime");
    play->hub();
    play->tap("btn_battle");
    // Either 119 or 120 is accepted, since the steps before the tap take a little time.
    EXPECT_THAT(play->tips(), ElementsAre(testing::MatchesRegex("战斗检测异常，冻结操作倒计时1(19|20)秒")));
}

TEST_F(HubTest, NoRunStartsWithoutRoomForADrop) {
    // Fills the bag to exactly the number of cells the player has, so not one is free for a drop.
    for (int i = 0; i < user().get_cnt_equipcell(); ++i) play->give(1);
    play->tap("btn_battle");
    EXPECT_THAT(play->tips(), ElementsAre("身上物品满了。"));
}

TEST_F(HubTest, AWatchedVideoPaysAndTheBackgroundSavesIt) {
    bridge.phone = OperatingSystem::Android;
    play->tap("gold");
    EXPECT_THAT(bridge.calls, ElementsAre("AppActivity.openRewardAdView"));
    // Opening the video pays nothing yet; the coins come with the callback below, which reports it
    // as watched.
    EXPECT_EQ(user().gold, 0);

    onRewardAdViewComplete("video");
    EXPECT_EQ(play->text("txt_gold"), "1,500");
    // Going to the background has to write the coins out, as no other step of this test saves them
    // by hand.
    play->background();
    EXPECT_EQ(saved().user.gold, 1500);
}

}  // namespace
}  // namespace tovrane
