#include <limits>
#include <mutex>
#include <set>

#include <fmt/core.h>

#include "server/ServiceFixture.h"
#include "server/store/Grants.h"

namespace tovrane::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct GrantPages : OnEachDatabase {
    /// Gives the player `count` grants of `kind`, behind the service's back, with the premium currency `first`,
    /// `first + 1` and so on, which the tests make the grants' places.
    void give(const Client& player, int kind, int count, int first = 1) {
        executeSql(fmt::format(
            "INSERT INTO grants (player, kind, gp, yb) WITH RECURSIVE n(i) AS (SELECT {} UNION ALL SELECT i + 1 FROM n "
            "WHERE i < {}) SELECT {}, {}, 0, i FROM n",
            first, first + count - 1, player.id, kind));
    }
};
INSTANTIATE_TEST_SUITE_P(, GrantPages, testing::Values(Dialect::Sqlite, Dialect::Postgres),
                         testing::PrintToStringParamName());

/// What a reply lists: each grant's premium currency and number, how many came before, and whether more remain.
struct Page {
    std::vector<std::int64_t> yb;
    std::vector<std::int64_t> numbers;
    int again = 0;
    bool hasMore = false;
};

Page pageOf(const Response& response) {
    EXPECT_EQ(response.ret(), 1) << response.body;
    Page page{.hasMore = memberOf(response.json(), "more") == 1};
    for (const Json& record : response.data()) {
        page.yb.push_back(record.at("yb"));
        if (record.contains("id")) page.numbers.push_back(record.at("id"));
        if (record.contains("again")) ++page.again;
    }
    return page;
}

std::vector<std::int64_t> span(std::int64_t first, std::int64_t last) {
    std::vector<std::int64_t> numbers;
    for (std::int64_t number = first; number <= last; ++number) numbers.push_back(number);
    return numbers;
}

TEST_P(GrantPages, AReplyListsTheLowestNumbersAndTheGamePagesThroughThemOnce) {
    Client player = newPlayer();
    constexpr std::int64_t kPage = kGrantsPerReply;
    constexpr std::int64_t kGrants = 2 * kPage + kPage / 2;
    give(player, 101, kGrants);
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    struct Step {
        std::int64_t paid;
        std::vector<std::int64_t> numbers;
        int again;
        bool hasMore;
    };
    // The second page's reply is lost: the game asks again with what it saved, and is sent it again. A game that
    // claims more than it was given acknowledges only what it was, and forgets nothing it was not sent.
    const std::vector<Step> steps = {
        {0, span(1, kPage), 0, true},
        {kPage, span(kPage + 1, 2 * kPage), 0, true},
        {kPage, span(kPage + 1, 2 * kPage), kPage, true},
        {kLargest, span(2 * kPage + 1, kGrants), 0, false},
        {kLargest, {}, 0, false},
        {0, {}, 0, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.paid);
        const Page page = pageOf(player.send(fmt::format("getChargeGold&paid={}", step.paid)));
        EXPECT_EQ(page.numbers, step.numbers);
        EXPECT_EQ(page.yb, step.numbers);
        EXPECT_EQ(page.again, step.again);
        EXPECT_EQ(page.hasMore, step.hasMore);
    }
    EXPECT_EQ(balanceOf(player), kGrants * (kGrants + 1) / 2);
    EXPECT_EQ(numberOf(fmt::format("SELECT COUNT(*) FROM grants WHERE player = {}", player.id)), 0);
    EXPECT_EQ(player.send("getChargeGold&paid=-1").status, 400);
}

TEST_P(GrantPages, AGameThatAcknowledgesNothingTakesAPageAtATime) {
    Client player = newPlayer();
    constexpr std::int64_t kPage = kGrantsPerReply;
    give(player, 101, kPage + kPage / 2);
    // A page delivered before, and so not paid again.
    EXPECT_TRUE(pageOf(player.send("getChargeGold&paid=0")).hasMore);
    const Page first = pageOf(player.send("getChargeGold"));
    EXPECT_EQ(first.yb, span(1, kPage));
    EXPECT_TRUE(first.hasMore);
    EXPECT_EQ(balanceOf(player), kPage * (kPage + 1) / 2);
    const Page second = pageOf(player.send("getChargeGold"));
    EXPECT_EQ(second.yb, span(kPage + 1, kPage + kPage / 2));
    EXPECT_FALSE(second.hasMore);
    EXPECT_EQ(balanceOf(player), (kPage + kPage / 2) * (kPage + kPage / 2 + 1) / 2);
    EXPECT_EQ(player.send("getChargeGold").body, R"({"ret":1,"data":[]})");
}

TEST_P(GrantPages, TheLadderRewardsOfAPageBecomeOneThatGoesLast) {
    Client player = newPlayer();
    // A page but one of referrals, then two ladder rewards and a referral: the page ends in the middle of the ladder
    // rewards.
    constexpr std::int64_t kPage = kGrantsPerReply;
    give(player, 100, kPage - 1);
    give(player, 103, 2, 1000);
    give(player, 100, 1, 5000);
    give(player, 103, 1, 2000);
    for (const char* paid : {"&paid=0", ""}) {
        const Page first = pageOf(player.send(std::string("getChargeGold") + paid));
        EXPECT_EQ(std::ssize(first.yb), kPage);
        // Sent again without `paid`, it lists none of what its first delivery paid into the balance.
        EXPECT_EQ(first.yb.back(), *paid == '&' ? 1000 : 0);
        EXPECT_TRUE(first.hasMore);
        if (*paid == '&') continue;
        const Page second = pageOf(player.send("getChargeGold"));
        EXPECT_THAT(second.yb, ElementsAre(5000, 1001 + 2000));
        EXPECT_FALSE(second.hasMore);
    }
    EXPECT_EQ(balanceOf(player), (kPage - 1) * kPage / 2 + 1000 + 5000 + 3001);
}

TEST_P(GrantPages, TwoClientsOfOnePlayerPagingAtOnceAreEachSentEveryGrantOnceBetweenThem) {
    Client player = newPlayer();
    constexpr int kGrants = 640;
    give(player, 101, kGrants);
    std::mutex mutex;
    std::set<std::int64_t> paid;
    inParallel(2, [&](int) {
        Client twin = player.twin(service->url());
        std::int64_t mark = 0;
        for (bool hasMore = true; hasMore;) {
            const Page page = pageOf(twin.send(fmt::format("getChargeGold&paid={}", mark)));
            hasMore = page.hasMore;
            const std::scoped_lock lock(mutex);
            for (const std::int64_t number : page.numbers) {
                if (number > mark) paid.insert(number);
            }
            if (!page.numbers.empty()) mark = std::max(mark, page.numbers.back());
        }
    });
    // A grant that the other client was sent may come to this one again, but the balance has each once.
    EXPECT_EQ(std::vector(paid.begin(), paid.end()), span(1, kGrants));
    EXPECT_EQ(balanceOf(player), kGrants * (kGrants + 1) / 2);
    EXPECT_THAT(player.confirmed(fmt::format("getChargeGold&paid={}", kGrants)), IsEmpty());
}

}  // namespace
}  // namespace tovrane::server
