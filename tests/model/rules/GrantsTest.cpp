/*
 * Checks how the grants in a service's reply are paid out by collectGrants. Coins go to the game
 * and premium currency to the account, while last_grant_paid remembers the highest number paid so
 * that a repeated reply pays nothing twice. The receipt sums the same grants by kind for display,
 * and its sums can differ from what was paid.
 */
#include <gtest/gtest.h>

#include "model/player/GameData.h"
#include "model/player/SerData.h"
#include "model/rules/Grants.h"
#include "support/TestTables.h"

namespace tovrane {
namespace {

using Kind = Grant::Kind;

// What one call left behind: the balances, the saved mark and the number of grants paid.
struct Collected {
    double coins;
    double yb;
    std::int64_t mark;
    std::size_t paid;
};

// Starts from a new game and account, so the balances returned are exactly what this call paid.
Collected collect(std::int64_t saved, const std::vector<Grant>& grants) {
    GameData game;
    game.last_grant_paid = saved;
    ServerRecord account;
    const GrantReceipt receipt = collectGrants(game, account, testTables(), grants);
    return {game.user.gold, account.yb, game.last_grant_paid, receipt.paid};
}

TEST(GrantRules, EveryGrantAboveTheSavedMarkIsPaidOnceInWhateverOrderTheReplyListsThem) {
    const Grant newer{.productId = Kind::Yb, .gp = 0, .yb = 5, .number = 2};
    // Marked as sent again: its 1000 coins are still due, its 10 yb are not.
    const Grant ladderAgain{.productId = Kind::LadderReward, .gp = 1000, .yb = 10, .number = 1, .isAgain = true};
    const Grant coins{.productId = Kind::Referral, .gp = 300, .yb = 0, .number = 3};

    struct Case {
        const char* what;
        std::int64_t saved;
        std::vector<Grant> grants;
        Collected expected;
    };
    // Numbers are compared with the mark as it was before the reply. In the first case 2 is paid
    // before 1, and 1 still counts because it is above 0; comparing with a mark raised on the way
    // would lose its 1000 coins. A number that appears twice is paid once. Grants without a number
    // are all paid and leave the mark alone.
    const Case cases[] = {
        // A ladder reward sent again after a newer grant keeps its coins; its premium currency was paid before.
        {"a lower number after a higher one", 0, {newer, ladderAgain}, {1000, 5, 2, 2}},
        {"numbers in order", 0, {ladderAgain, newer}, {1000, 5, 2, 2}},
        {"only those above the mark", 1, {newer, ladderAgain, coins}, {300, 5, 3, 2}},
        {"a number listed twice", 0, {coins, coins, newer}, {300, 5, 3, 2}},
        {"nothing new", 3, {coins, newer, ladderAgain}, {0, 0, 3, 0}},
        {"a number of 0 or below", 5, {{.productId = Kind::Yb, .yb = 7, .number = -9}}, {0, 0, 5, 0}},
        // A service that sends each grant once gives no numbers, and each is paid.
        {"no numbers", 4, {{.productId = Kind::Yb, .yb = 7}, {.productId = Kind::Yb, .yb = 7}}, {0, 14, 4, 2}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Collected got = collect(each.saved, each.grants);
        EXPECT_EQ(got.coins, each.expected.coins);
        EXPECT_EQ(got.yb, each.expected.yb);
        EXPECT_EQ(got.mark, each.expected.mark);
        EXPECT_EQ(got.paid, each.expected.paid);
    }
}

TEST(GrantRules, AReplysGrantsAreSummedByKindInTheOrderThatItFirstListsEach) {
    GameData game;
    ServerRecord account;
    const GrantReceipt receipt = collectGrants(game, account, testTables(),
                                               {{.productId = Kind::LadderReward, .gp = 100, .yb = 0},
                                                {.productId = Kind::Yb, .gp = 1, .yb = 3},
                                                {.productId = Kind::LadderReward, .gp = -40, .yb = 5},
                                                {.productId = Kind::Yb, .gp = 2, .yb = 4, .isAgain = true},
                                                {.productId = Kind::Referral, .gp = 300},
                                                {.productId = Kind::LadderReward, .gp = 50, .yb = -2}});
    ASSERT_EQ(receipt.lines.size(), 3);
    // The ladder's lines count only what it pays; premium currency sent again is announced, though paid before.
    EXPECT_EQ(receipt.lines[0].kind, Kind::LadderReward);
    // 100 + 50, as the -40 is left out; the -2 yb is left out in the same way.
    EXPECT_EQ(receipt.lines[0].gp, 150);
    EXPECT_EQ(receipt.lines[0].yb, 5);
    EXPECT_EQ(receipt.lines[1].kind, Kind::Yb);
    EXPECT_EQ(receipt.lines[1].yb, 7);
    EXPECT_EQ(receipt.lines[2].kind, Kind::Referral);
    // The coins outside the ladder: 1 + 2 + 300.
    EXPECT_EQ(receipt.coins, 303);
    // Counts all six grants, including the one with negative coins.
    EXPECT_EQ(receipt.paid, 6);
    // 5 from the ladder and 3 from the first yb grant; the 4 sent again appear in the receipt's 7
    // but are not paid.
    EXPECT_EQ(account.yb, 8);
    // 303 plus the ladder's 150.
    EXPECT_EQ(game.user.gold, 453);
}

}  // namespace
}  // namespace tovrane
