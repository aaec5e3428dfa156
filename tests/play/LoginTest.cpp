/*
 * Drives the title screen through simulated taps and checks how a login leads to the story, the
 * hub or a refusal. A test sets up a save or an account, spoils or withholds a service reply where
 * it needs to, then taps the title and compares tips, scenes, saved fields and requests sent.
 * Faults have to be in place before the tap that sends the request. A restart begins a fresh
 * request log, so counts taken after one leave out earlier logins.
 */
#include <nlohmann/json.hpp>

#include "base/BuildConfig.h"
#include "base/SafeFile.h"
#include "server/store/Database.h"
#include "support/PlayTest.h"

namespace tovrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LoginTest : public PlayTest {
protected:
    /// Leaves a certified save, and the game on its title screen.
    void becomeAReturningPlayer() {
        play->hub();
        game().addGold(777);
        // The second login is what sends the certificate request, so it has to come before the
        // restart.
        logInAgain();
        restart();
    }

    void expectRefusal() {
        // The title must still be showing a second after the tip, so a refused login does not slip
        // through to the next scene late.
        play->tap("bg");
        play->wait(1);
        EXPECT_THAT(play->tips(), ElementsAre("用户不合法,请联系管理员"));
        EXPECT_TRUE(play->visible("LoginScene"));
    }
};

TEST_F(LoginTest, AFirstStartLeadsThroughStoryAndNameToTheFirstRun) {
    EXPECT_EQ(audio.music, "music/bgm/login.mp3");
    play->tap("bg");
    play->until("Image_1");
    EXPECT_EQ(saved().user.uid, account().id);

    play->wait(8.5);
    play->tap("Image_1");
    EXPECT_FALSE(play->visible("Image_2")) << "the last line has not faded in yet";
    play->wait(1);
    play->tap("Image_1");
    play->wait(12.1);
    play->tap("Image_2");

    // Seven characters are refused but the eight below are accepted, so the limit does not count
    // characters alike. In UTF-8 the first name takes 21 bytes and the second 20.
    play->type("tf_name", "一二三四五六七");
    play->tap("btn_ok");
    EXPECT_THAT(play->tips(), ElementsAre("名字太长了"));
    play->type("tf_name", "一二三四五六ab");
    play->tap("btn_ok");
    EXPECT_FALSE(play->visible("LoadingScene"));
    EXPECT_EQ(saved().user.name, "一二三四五六ab");
}

TEST_F(LoginTest, TheSecondStartCertifiesTheSaveAndTheThirdGoesStraightIn) {
    play->hub();
    game().addGold(777);
    logInAgain();
    EXPECT_EQ(network->sent("cert").size(), 1);

    restart();
    play->tap("bg");
    play->until("MainScene");
    EXPECT_THAT(network->sent("cert"), IsEmpty());
    EXPECT_EQ(play->text("txt_gold"), "777");
}

TEST_F(LoginTest, AnAccountNumberedBeyondThirtyTwoBitsLogsInAndCertifies) {
    // This is 2147483648, one more than a signed 32-bit integer can hold. The shift has to start
    // from a 64-bit one to produce it.
    constexpr std::int64_t kLargeId = std::int64_t{1} << 31;
    server::Database database((folder / "service.db").string());
    server::Transaction sql(database, server::Access::Write);
    sql.execute(
        "INSERT INTO accounts (id, device_hash, session_hash, invitation_code, created_at) VALUES (?, 'd', 's', 'c', "
        "0)",
        kLargeId);
    // The row must be committed before the first login, or the service could not see it and would
    // number the new account from the start. With it in place the account becomes 2147483649.
    sql.commit();

    play->hub();
    EXPECT_EQ(saved().user.uid, kLargeId + 1);
    logInAgain();
    EXPECT_EQ(network->sent("cert").size(), 1);
    EXPECT_TRUE(play->visible("MainScene"));
    EXPECT_EQ(saved().user.uid, kLargeId + 1);
    EXPECT_EQ(account().id, kLargeId + 1);
}

TEST_F(LoginTest, ASaveCarriedToANewAccountIsBarredForGood) {
    becomeAReturningPlayer();
    // Without this file the next start logs in as a new account, while the save still carries the
    // old account's uid.
    std::filesystem::remove(dataDir() / "installation_id");
    restart();
    expectRefusal();
    EXPECT_EQ(saved().user.illegal, 1);

    // The mark is in the save by now, so a later start is refused as well.
    clock.advance(60);
    restart();
    expectRefusal();
}

TEST_F(LoginTest, AnotherAccountsSaveIsRefusedButNotMarked) {
    becomeAReturningPlayer();
    const std::string foreignSave = *readFile(dataDir() / SAVEDATAKEY);
    switchTo("second");
    // The second account gets a certified save of its own before the first one's is written over
    // it. That is what sets this case apart from a save met by a brand-new account, and the mark
    // stays 0.
    becomeAReturningPlayer();
    writeFileSafely(dataDir() / SAVEDATAKEY, foreignSave);

    restart();
    expectRefusal();
    EXPECT_EQ(saved().user.illegal, 0);
}

TEST_F(LoginTest, AReplyWithoutItsTimesBarsNothing) {
    becomeAReturningPlayer();
    network->rewrite("login", [](Json& reply) {
        reply["data"].erase("loginTime");
        reply["data"].erase("time");
    });
    play->tap("bg");
    EXPECT_TRUE(play->visible("LoginScene"));

    // The spoiled reply cost one attempt. The next login goes through with the 777 gold intact, so
    // neither the save nor the account was barred.
    play->hub();
    EXPECT_EQ(user().gold, 777);
}

TEST_F(LoginTest, ABusyServiceIsAskedAgainAfterGrowingPausesUntilThePlayerIsIn) {
    const auto answer = [](int status) {
        // The status is captured by value because the returned handler runs after this call has
        // ended.
        return [status](HttpResponse& response) {
            response.status = status;
            response.body = "<html>busy</html>";
        };
    };
    network->rewriteResponse("login", answer(429));
    play->tap("bg");
    EXPECT_THAT(play->tips(), ElementsAre("服务器繁忙，2秒后自动重新登录"));
    network->rewriteResponse("login", answer(503));
    // Copies are compared, so drawing from them leaves the game's own generator where it was.
    // Equal next numbers mean that nothing was drawn during the wait.
    SeededRandom rules = random;
    play->wait(2);
    EXPECT_THAT(play->tips(), ElementsAre("服务器繁忙，4秒后自动重新登录"));
    SeededRandom after = random;
    EXPECT_EQ(after.real(), rules.real()) << "the pauses drew from the rules' random source";

    play->until("Image_1");
    EXPECT_EQ(saved().user.uid, account().id);
    const std::vector<double> sent = network->sentAt("login");
    // Three sends are required before the list is indexed: the 429, the 503 and the login that
    // succeeds.
    ASSERT_EQ(sent.size(), 3);
    // The real pause may fall short of the announced one by a quarter: 1.5 of 2 seconds here and 3
    // of 4 below. The extra tenth allows for the frame in which the request leaves.
    EXPECT_THAT(sent[1] - sent[0], testing::AllOf(testing::Ge(1.5), testing::Le(2.1)));
    EXPECT_THAT(sent[2] - sent[1], testing::AllOf(testing::Ge(3), testing::Le(4.1)));
}

TEST_F(LoginTest, ALoginLeftUnansweredIsSentAgainOnceThoughThePlayerTapsButARefusalIsOnlyTold) {
    network->drop("login");
    play->tap("bg");
    std::vector<std::string> told;
    // Reading the tips also takes them, so the condition keeps what it read for the check that
    // follows.
    play->until([&] { return !(told = play->tips()).empty(); }, "a word on the lost login");
    EXPECT_THAT(told, ElementsAre("网络连接失败，2秒后自动重新登录"));
    // The overlay has long gone, so the tap reaches the title.
    play->tap("bg");
    EXPECT_THAT(play->tips(), ElementsAre("正在重新登录，请稍候"));
    play->until("Image_1");
    // One is the lost login and one the automatic repeat; the player's tap added none.
    EXPECT_EQ(network->sent("login").size(), 2);

    restart();
    network->rewriteResponse("login", [](HttpResponse& response) { response.status = 403; });
    play->tap("bg");
    EXPECT_THAT(play->tips(), ElementsAre("登录失败，请稍后再试"));
    // Two minutes is far beyond the pauses announced for a busy service, so a retry after the 403
    // would show up in the count.
    play->wait(120);
    EXPECT_EQ(network->sent("login").size(), 1);
    EXPECT_TRUE(play->visible("LoginScene"));
}

TEST_F(LoginTest, ShowsTheNoticeAndTheAgreement) {
    play->tap("btn_notice");
    EXPECT_THAT(play->text("txt_content"), HasSubstr("欢迎来到Tovrane"));
    play->tap("btn_back");

    play->tap("btn_tiaokuan");
    EXPECT_THAT(play->text("txt_agreement"), HasSubstr("game-icons.net"));
    play->tap("btn_yes");
    EXPECT_FALSE(play->visible("lv"));
    EXPECT_THAT(network->sent("login"), IsEmpty()) << "a tap on a panel reached the title beneath it";

    play->tap("btn_tiaokuan");
    play->tap("btn_no");
    EXPECT_TRUE(play->wantsToQuit());
}

}  // namespace
}  // namespace tovrane
