/*
 * Runs one table of spends and claims through two kinds of trouble: an answer that arrives after
 * its screen has closed, and an answer that is lost before the game is closed. For each entry the
 * fixture opens the screen, notes coins and items, and taps the control that sends the request.
 * Afterwards the entry's tips, goods and balance must be there exactly once and no pending spend
 * may remain in the save. A new entry in the table is covered by both tests without further code.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/Trial.h"
#include "model/player/PendingSpend.h"
#include "support/PlayTest.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

// Declared ahead because the functions stored in PaidFor take the fixture, which is defined only
// after it.
class SpendAnswersTest;

/// One spend of the economy's screens: how the player gets to it, and what it must leave in the game.
struct PaidFor {
    // The service's name for the request. It selects which replies to hold or lose and which
    // requests to count, and it also names the account the case plays under.
    std::string action;
    /// Opens the screen, ready for the tap on `control` that sends the spend.
    std::function<void(SpendAnswersTest&)> open;
    std::string control;
    // Messages that must be among those shown; others may appear beside them.
    std::vector<std::string> tips;
    /// The goods, in the save.
    std::function<void(SpendAnswersTest&)> expectDelivered;
    /// The premium currency left on the service.
    double yb;
};

class SpendAnswersTest : public PlayTest {
public:
    // What the cases' own steps use.
    using PlayTest::play;
    using PlayTest::saved;
    using PlayTest::user;

    /// A player who has cleared the tower, which opens the premium draws and the ladder, with premium currency to
    /// spend, so that the service's balance says whether a spend was taken.
    void enterHubWithSomeYb() {
        play->hub();
        user().max_floor = kTopFloor;
        enterHubWithYb(1000);
    }

    /// The player's coins and carried items when the spend was sent.
    double coins = 0;
    std::size_t carried = 0;

protected:
    // The order matters. Opening a screen can already pay something, as the six coin steps of
    // upAchieve do, so tips are dropped and coins and items noted only after it, just before the
    // tap under test.
    void ask(const PaidFor& spend) {
        spend.open(*this);
        play->tips();
        coins = user().gold;
        carried = user().items.size();
        play->tap(spend.control);
    }
};

/// Opens the screen of `button` on the hub, and then does `more`.
std::function<void(SpendAnswersTest&)> opens(
    std::string button, std::function<void(SpendAnswersTest&)> more = [](SpendAnswersTest&) {}) {
    // The strings and steps are moved into the returned function, which therefore owns them and
    // can run long after this call, once for each test that uses the table.
    return [button = std::move(button), more = std::move(more)](SpendAnswersTest& t) {
        t.enterHubWithSomeYb();
        t.play->tap(button);
        more(t);
    };
}

const std::vector<PaidFor>& everySpend() {
    // Built on the first call and kept, so both tests can walk the same entries by reference.
    static const std::vector<PaidFor> spends{
        {.action = "buyItem",
         .open = opens("btn_shop", [](SpendAnswersTest& t) { t.play->tap("btn_tab2"); }),
         .control = "list/item[1]/btn_buy",
         .tips = {"消耗元宝 -90", "获得 复活丹"},
         .expectDelivered = [](SpendAnswersTest& t) { EXPECT_EQ(t.saved().user.shopItemCount(kRevivePill), 1); },
         .yb = 910},
        {.action = "costyb",
         .open = opens("btn_lottery"),
         .control = "btn_yb2",
         .tips = {"花费元宝 -900"},
         .expectDelivered =
             [](SpendAnswersTest& t) {
                 // A draw of ten, counted from the items carried just before the tap.
                 EXPECT_THAT(t.saved().user.items, SizeIs(t.carried + 10));
                 EXPECT_EQ(t.saved().user.buy_cnt, 1);
             },
         .yb = 100},
        {.action = "grap",
         .open = opens("btn_bank"),
         .control = "btn_grab",
         .tips = {"消耗元宝 -200"},
         .expectDelivered = [](SpendAnswersTest&) {},
         .yb = 800},
        {.action = "upAchieve",
         .open = opens("btn_chengji",
                       [](SpendAnswersTest& t) {
                           // Claims the six steps that pay coins, so that the tap under test is
                           // the seventh, which pays 10 yb: 1000 becomes 1010.
                           for (int coinStep = 0; coinStep < 6; ++coinStep) t.play->tap("list/item[2]/btn_lingqu");
                       }),
         .control = "list/item[2]/btn_lingqu",
         .tips = {"获得元宝 +10"},
         .expectDelivered =
             [](SpendAnswersTest& t) { EXPECT_EQ(t.saved().user.achievement[2][6].state, ClaimState::Claimed); },
         .yb = 1010},
        {.action = "updateDailyTask",
         .open =
             [](SpendAnswersTest& t) {
                 // Written out instead of using opens(), because the task counts have to be set
                 // between entering the hub and opening the screen.
                 t.enterHubWithSomeYb();
                 for (const DailyTaskRow& task : gamedata::data().dailytask)
                     t.user().daily_task.push_back({static_cast<DailyTaskKind>(task.id), task.num});
                 t.play->tap("btn_renwu");
             },
         .control = "btn_lingqu",
         .tips = {"获得元宝 +5"},
         .expectDelivered = [](SpendAnswersTest&) {},
         .yb = 1005},
        {.action = "getQiriGift",
         .open = opens("btn_7day"),
         .control = "btn_lingqu",
         .tips = {"获得金币 888"},
         .expectDelivered = [](SpendAnswersTest& t) { EXPECT_EQ(t.saved().user.gold, t.coins + 888); },
         .yb = 1000},
        {.action = "getXsGift",
         .open = opens("btn_xinshou"),
         .control = "Button_1",
         .tips = {"获得金币 +1000"},
         .expectDelivered = [](SpendAnswersTest& t) { EXPECT_EQ(t.saved().user.gold, t.coins + 1000); },
         .yb = 1000},
        {.action = "getJoinQQfl",
         .open = opens("btn_qqfl", [](SpendAnswersTest& t) { t.play->type("txf_code", "TOVRANE"); }),
         .control = "btn_ok",
         .tips = {"恭喜你获得铜币 +1000 元宝 +200"},
         .expectDelivered = [](SpendAnswersTest& t) { EXPECT_EQ(t.saved().user.gold, t.coins + 1000); },
         .yb = 1200},
        {.action = "buyMyLadderInfo",
         .open = opens("btn_ladder", [](SpendAnswersTest& t) { t.play->tap("btn_add"); }),
         .control = "btn_ok",
         .tips = {"消耗元宝 10"},
         .expectDelivered = [](SpendAnswersTest&) {},
         .yb = 990},
    };
    return spends;
}

TEST_F(SpendAnswersTest, AnAnswerThatComesAfterItsScreenHasGoneStillDeliversOnce) {
    for (const PaidFor& spend : everySpend()) {
        SCOPED_TRACE(spend.action);
        // A separate account for each spend keeps balances, limits and claims of one case out of
        // the next.
        switchTo(spend.action);
        network->hold(spend.action);
        ask(spend);
        // Exactly one request has gone out. For upAchieve this also shows that the coin steps
        // claimed while opening were settled without the service.
        ASSERT_THAT(network->sent(spend.action), SizeIs(1));
        play->hub();
        // Makes sure that the screen is really gone before the answer is let through; otherwise
        // the case would prove nothing.
        ASSERT_FALSE(play->visible(spend.control));

        network->release();
        play->frame();
        const std::vector<std::string> tips = play->tips();
        for (const std::string& tip : spend.tips) EXPECT_THAT(tips, Contains(tip));
        EXPECT_THAT(saved().pending_spends, IsEmpty());
        spend.expectDelivered(*this);
        // Still one request: the late answer itself settled the spend, and nothing was asked a
        // second time.
        EXPECT_THAT(network->sent(spend.action), SizeIs(1));
        EXPECT_EQ(account().yb, spend.yb);
        EXPECT_EQ(ybOnTheService(), spend.yb);
    }
}

TEST_F(SpendAnswersTest, AnAnswerLostBeforeTheGameWasClosedIsAskedForAfterTheNextLoginAndDeliversOnce) {
    for (const PaidFor& spend : everySpend()) {
        SCOPED_TRACE(spend.action);
        switchTo(spend.action);
        // Loses up to a hundred answers, so that repeats sent before the restart fail as well and
        // the spend stays open.
        network->lose(spend.action, 100);
        ask(spend);
        // The spend is already in the save while unanswered. Without that record the restarted
        // game would not know what to ask about.
        ASSERT_THAT(saved().pending_spends, SizeIs(1));
        // Started again a minute later: the login's record holds what the service did.
        clock.advance(60);
        restart();

        play->hub();
        // Leaves a second for the game to ask again about the saved spend and deliver it, with no
        // tap from the player.
        play->wait(1);
        const std::vector<std::string> tips = play->tips();
        for (const std::string& tip : spend.tips) EXPECT_THAT(tips, Contains(tip));
        EXPECT_THAT(saved().pending_spends, IsEmpty());
        // The coins and items noted before the restart are kept by the fixture, not the game, so
        // they still serve as the starting point here.
        spend.expectDelivered(*this);
        EXPECT_EQ(account().yb, spend.yb) << "the balance shown after the login already counts the spend";
        EXPECT_EQ(ybOnTheService(), spend.yb);
    }
}

}  // namespace
}  // namespace tovrane
