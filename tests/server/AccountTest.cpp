/*
 * Drives a running service over HTTP and checks what its players read back about their accounts. A
 * test makes one or more clients, changes the world through the fixture's clock, desk, settings or
 * direct SQL, and then compares the login record or the reply to an action. What the desk grants
 * is queued and reaches the player when the client asks with getChargeGold, so the order of grant,
 * delivery and balance check matters. The clients of a test share its clock and database, which is
 * how one player's action shows up for another.
 */
#include <atomic>
#include <set>

#include <fmt/core.h>

#include "base/Failure.h"
#include "model/player/SerData.h"
#include "server/ServiceFixture.h"

namespace tovrane::server {
namespace {

TEST_ON_EACH_DATABASE(Accounts);

TEST_P(Accounts, OnlyTheCreatingLoginHasTheRegistrationTime) {
    Client player(service->url(), "phone");
    const Json first = player.login();
    EXPECT_EQ(first["loginTime"], first["time"]);
    EXPECT_EQ(first["deviceId"], sha256Hex("phone"));

    // With T as the second of the first login, the clock reads T, T-1 and T again. A later login
    // must therefore keep loginTime apart from time even in the very second of the creation, or
    // the game would take it for a new account.
    for (const int seconds : {0, -1, 1}) {
        clock.advance(seconds);
        const Json later = player.login();
        EXPECT_EQ(later["id"], first["id"]);
        EXPECT_EQ(later["time"], first["time"]);
        EXPECT_NE(later["loginTime"], later["time"]);
    }
}

TEST_P(Accounts, RacingFirstLoginsCreateOneAccount) {
    std::vector<Json> records(4);
    // The vector already has its four elements, so each call writes its own slot without a lock.
    // Each call also makes its own Client, because a curl handle must not be used by two threads
    // at once.
    inParallel(4, [&](int index) { records[index] = Client(service->url(), "phone").login(); });
    EXPECT_THAT(records, testing::Each(HasMembers(Json{{"id", records[0]["id"]}}.dump())));
    // One login made the account and sees equal times. The three that lost the race must look like
    // returning players.
    EXPECT_EQ(std::ranges::count_if(records, [](const Json& r) { return r["loginTime"] == r["time"]; }), 1);
}

TEST_P(Accounts, TheGameReadsWhatTheLoginRemembers) {
    Client player = newPlayer(7);
    EXPECT_EQ(player.login()["iscert"], 0);
    EXPECT_EQ(player.confirmed("cert"), (Json{{"uid", player.id}, {"deviceId", sha256Hex(player.installation)}}));
    player.confirmed("upAchieve&pid=17");

    // Feeds the login record to the game's own reader, so a renamed or mistyped field fails here.
    // The two 17s are unrelated: one is the achievement's id, the other the starting 7 yb plus 10
    // earned by the two requests above.
    SerData record;
    record.init(player.login());
    EXPECT_EQ(record.data.id, player.id);
    EXPECT_EQ(record.data.iscert, 1);
    EXPECT_EQ(record.data.yb, 17);
    EXPECT_THAT(record.data.achieve, testing::ElementsAre(17));
    EXPECT_TRUE(record.data.xiulian && record.data.daily_task);
}

TEST_P(Accounts, TheNoticeAndTheTimeNeedNoLogin) {
    settings.notice = "公告";
    // The changed notice takes effect with the restart. The client comes after it because it keeps
    // its own copy of the service's address.
    restart();
    Client stranger(service->url(), "phone");
    EXPECT_EQ(stranger.sendSigned("act=notice&pt=0&u=phone", "notice.php").body, "公告\n");
    EXPECT_EQ(stranger.sendSigned("act=syncTime").json(), (Json{{"ret", 1}, {"time", clock.now()}}));
}

TEST_P(Accounts, AGrantIsCreditedAsItIsDeliveredAndOnlyOnce) {
    Client player = newPlayer();
    desk->grantYb(player.id, 20);
    desk->grantEquip(player.id, 98);
    // Five thousand million does not fit into 32 bits, so this grant also checks that the amount
    // stays whole up to the reply.
    desk->grantCoins(player.id, 5'000'000'000);
    // These three are refused for an unknown player, a negative amount and an unknown item. They
    // must leave nothing queued, which the exact list of deliveries below confirms.
    EXPECT_THROW(desk->grantYb(player.id + 1, 20), Failure);
    EXPECT_THROW(desk->grantYb(player.id, -20), Failure);
    EXPECT_THROW(desk->grantEquip(player.id, 99999), Failure);
    EXPECT_EQ(balanceOf(player), 0);

    EXPECT_EQ(player.confirmed("getChargeGold"), R"([{"productId": 101, "gp": 0, "yb": 20},
                                                     {"productId": 102, "gp": 98, "yb": 1},
                                                     {"productId": 1, "gp": 5000000000, "yb": 0}])"_json);
    EXPECT_EQ(player.confirmed("getChargeGold"), Json::array());
    // The balance is 20 and not 21: the yb of 1 in the equipment's entry is not money.
    EXPECT_EQ(balanceOf(player), 20);
}

TEST_P(Accounts, AChargePaysTheCoinsOfEachVipLevelItReaches) {
    Client player = newPlayer();
    // The totals run 11, 180 and 181 and end at level 2. Three charges give two payments, so coins
    // follow the levels reached and not the number of charges.
    for (const int amount : {11, 169, 1}) desk->charge(player.id, amount);
    EXPECT_THAT(player.login(), HasMembers(R"({"gold": 181, "vipLevel": 2, "yb": 0})"));
    EXPECT_EQ(player.confirmed("getChargeGold"),
              R"([{"productId": 1, "gp": 10000, "yb": 0}, {"productId": 1, "gp": 100000, "yb": 0}])"_json);
}

TEST_P(Accounts, CardsPayOnceADayUntilTheyExpire) {
    Client player = newPlayer();
    // Two month cards add up, 30 days each, instead of both running from today.
    const UnixTime expiry = clock.now() + 60 * kSecondsPerDay;
    desk->giveCard(player.id, Card::Month);
    desk->giveCard(player.id, Card::Month);
    EXPECT_THAT(player.login(), HasMembers(R"({"tequan": 1, "loginGift": {"gp": 10000}})"));
    EXPECT_THAT(player.login(), HasMembers(R"({"tequan": 1, "loginGift": {"gp": 0}})"));

    desk->giveCard(player.id, Card::Permanent);
    nextDay();
    const Json record = player.login();
    // Both cards count: 3 is 1 for the month card plus 2 for the permanent one, and 40000 coins
    // are 10000 plus 30000.
    EXPECT_THAT(record, HasMembers(R"({"tequan": 3, "loginGift": {"gp": 40000}})"));
    EXPECT_EQ(record["tequan_time"], expiry);

    // The expiry is exclusive. In that very second the month card is already gone, its time reads
    // 0, and the gift falls to 30000.
    clock.set(expiry);
    EXPECT_THAT(player.login(), HasMembers(R"({"tequan": 2, "tequan_time": 0, "loginGift": {"gp": 30000}})"));
}

TEST_P(Accounts, AnInvitationRewardsBothFriendsOnce) {
    Client host = newPlayer();
    Client guest = newPlayer();
    const std::string code = host.login()["invt_code"];
    EXPECT_THAT(code, testing::MatchesRegex("[0-9A-Z]{6}"));

    // A player's own code has its own refusal, -2, apart from the -1 for an unknown code.
    EXPECT_EQ(host.send("reqInvalCode1&code=" + code).ret(), -2);
    EXPECT_EQ(guest.send("reqInvalCode1&code=%E4%BD%A0%26").json(), R"({"ret": -1, "data": "你&"})"_json);
    // The valid code followed by a zero byte and an invalid UTF-8 byte must not match, as it would
    // if the text were cut at the zero.
    EXPECT_EQ(guest.send("reqInvalCode1&code=" + code + "%00%FF").ret(), -1);
    EXPECT_EQ(guest.confirmed("reqInvalCode1&code=" + code), code);
    EXPECT_EQ(guest.send("reqInvalCode1&code=" + code).ret(), 0);

    // The guest's 500 yb are in the balance at once, while the host's coins wait for the next
    // delivery.
    EXPECT_THAT(guest.login(), HasMembers(Json{{"friend_code", code}, {"yb", 500}}.dump()));
    EXPECT_EQ(host.confirmed("getChargeGold"), R"([{"productId": 100, "gp": 5000, "yb": 0}])"_json);
}

TEST_P(Accounts, InvitationCodesAreLettersAndDigitsAndTheOldOnesStayValid) {
    std::set<std::string> codes;
    for (int index = 0; index < 8; ++index) codes.insert(newPlayer().login()["invt_code"]);
    EXPECT_EQ(codes.size(), 8);
    // Without O and I, which could be taken for digits.
    EXPECT_THAT(codes, testing::Each(testing::MatchesRegex("[0-9A-HJ-NP-Z]{6}")));
    // Six hexadecimal digits in each of eight codes would come once in 10^21.
    EXPECT_TRUE(std::ranges::any_of(codes, [](const std::string& code) {
        return code.find_first_of("GHJKLMNPQRSTUVWXYZ") != std::string::npos;
    })) << testing::PrintToString(codes);

    Client host = newPlayer();
    Client guest = newPlayer();
    // Writes a purely hexadecimal code straight into the table, as a drawn code could not be
    // foreseen.
    executeSql(fmt::format("UPDATE accounts SET invitation_code = '00BEEF' WHERE id = {}", host.id));
    EXPECT_EQ(guest.confirmed("reqInvalCode1&code=00BEEF"), "00BEEF");
}

TEST_P(Accounts, AFirstLoginGivesUpWhenEveryCodeDrawnIsTaken) {
    // Both are atomic because the service may call the lambda on a thread of its own while the
    // test reads and sets them.
    std::atomic<int> draws = 0;
    std::atomic<bool> isFull = true;
    // Replaces the fixture's service with one on the same database and clock whose codes the test
    // decides.
    service.emplace(ServiceOptions{.database = database, .clock = &clock, .drawInvitationCode = [&]() -> std::string {
                                       // Ends the test, were the service to draw on for ever.
                                       if (++draws > 1000) throw std::runtime_error("drew on and on");
                                       return isFull ? "FULL00" : "FREE00";
                                   }});
    Client first(service->url(), "first");
    EXPECT_EQ(first.login()["invt_code"], "FULL00");

    // Starts the count afresh, so the limit below covers the second login's draws alone.
    draws = 0;
    Client second(service->url(), "second");
    // Sent without login(), which would throw here because a refused reply has no record to take
    // an id from.
    EXPECT_EQ(second.sendSigned("act=login&pt=0&u=second").status, 500);
    EXPECT_LE(draws, 16);
    // Nothing waits behind the refused login, and nothing of it is left.
    EXPECT_EQ(first.confirmed("cert")["uid"], first.id);
    isFull = false;
    // Equal times show that this login created the account, so the refused one left no row behind.
    const Json record = second.login();
    EXPECT_EQ(record["invt_code"], "FREE00");
    EXPECT_EQ(record["loginTime"], record["time"]);
}

TEST_P(Accounts, TheWelfareCodeWorksOnce) {
    Client player = newPlayer();
    EXPECT_EQ(player.send("getJoinQQfl&code=WRONG00").ret(), 0);
    EXPECT_EQ(player.confirmed("getJoinQQfl&code=TOVRANE"), R"({"gp": 1000, "yb": 200})"_json);
    // A used code gives -1 and a wrong one 0, so the game can tell the two apart.
    EXPECT_EQ(player.send("getJoinQQfl&code=TOVRANE").ret(), -1);
    EXPECT_THAT(player.login(), HasMembers(R"({"qqfl": 1, "yb": 200})"));
}

}  // namespace
}  // namespace tovrane::server
