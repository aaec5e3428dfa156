#include <functional>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "support/PlayTest.h"
#include "support/TestItems.h"

namespace tovrane {
namespace {

/// A spend of a battle screen that pays coins: the taps that make it from the hub, the last of which sends it, what
/// follows until its screen may close, and what it adds to the premium currency.
struct Payment {
    const char* name;
    std::string action;
    int yb;
    std::vector<std::string> taps;
    std::function<void(Driver& play)> finish = [](Driver&) {};
};

const std::vector<Payment> kPayments = {
    {.name = "a sweep", .action = "sweep", .yb = -25, .taps = {"btn_battle", "btn_sweep"}},
    {.name = "a ladder win",
     .action = "setLadderUInfo",
     // The service's welcome to the ladder.
     .yb = 10,
     .taps = {"btn_ladder", "list/item[1]/btn_fight"},
     .finish =
         [](Driver& play) {
             play.until("lbl_content");
             ASSERT_EQ(play.text("lbl_content"), "挑战成功");
             play.tap("btn_ok");
         }},
};

/// A player with the tower mastered and the ladder open, whom no robot can stand up to.
struct BattleSpendsTest : PlayTest {
    static constexpr int kYb = 100;

    BattleSpendsTest() { arrive(); }

    void arrive() {
        play->hub();
        user().max_floor = kTopFloor;
        const double might = 1e9;
        user().equips = {stamped({.name = "剑", .damage = might, .armor = might, .hit = might, .speed = might})};
    }
    /// Makes every tap but the last, which `send` makes.
    void prepare(const Payment& payment) {
        enterHubWithYb(kYb);
        coins = user().gold;
        for (std::size_t tap = 0; tap + 1 < payment.taps.size(); ++tap) {
            play->tap(payment.taps[tap]);
            play->wait(0.1);
        }
    }
    void send(const Payment& payment) {
        play->tap(payment.taps.back());
        payment.finish(*play);
    }

    /// The coins that were paid stay, and the service booked the premium currency once.
    void expectPaidOnce(const Payment& payment) {
        const double paid = saved().user.gold;
        EXPECT_GT(paid, coins);
        EXPECT_EQ(account().yb, kYb + payment.yb) << "the balance shown";
        EXPECT_TRUE(saved().pending_spends.empty());
        EXPECT_EQ(ybOnTheService(), kYb + payment.yb);
        play->wait(1);
        EXPECT_EQ(saved().user.gold, paid);
    }
    void startAnother(const Payment& payment) {
        switchTo(payment.name);
        arrive();
    }

    double coins = 0;
};

TEST_F(BattleSpendsTest, AnAnswerThatComesAfterItsScreenClosedPaysOnce) {
    for (const Payment& payment : kPayments) {
        SCOPED_TRACE(payment.name);
        prepare(payment);
        network->hold(payment.action);
        send(payment);
        play->hub();
        EXPECT_EQ(user().gold, coins);
        network->release();
        play->frame();
        expectPaidOnce(payment);
        startAnother(payment);
    }
}

TEST_F(BattleSpendsTest, AnAnswerLostBeforeTheGameClosedIsAskedForAgainAfterTheNextLogin) {
    for (const Payment& payment : kPayments) {
        SCOPED_TRACE(payment.name);
        prepare(payment);
        network->lose(payment.action);
        send(payment);
        // The game is started again a minute later: the login's record holds the charge that the service made.
        clock.advance(60);
        restart();
        play->hub();
        play->wait(1);
        expectPaidOnce(payment);
        startAnother(payment);
    }
}

}  // namespace
}  // namespace tovrane
