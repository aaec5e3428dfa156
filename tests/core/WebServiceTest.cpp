#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Signing.h"
#include "core/Globals.h"
#include "core/TimeManager.h"
#include "core/web/WebService.h"
#include "support/PlayTest.h"

namespace tovrane {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class WebServiceTest : public PlayTest {
protected:
    WebServiceTest() { enterHub(); }

    void askForTheBank() {
        web().get("getBankInfo", {web().deviceTime()}, [this](const Reply& reply) { successes += reply.ok(); });
        play->frame();
    }

    int successes = 0;
};

TEST_F(WebServiceTest, SignsTheSortedAndEscapedParametersExactlyAsSent) {
    web().get("try", {{"yb", 1e15}, {"code", "a&u=2"}}, [](const Reply&) {});
    const std::string query = "act=try&code=a%26u%3D2&u=1&yb=1000000000000000";
    EXPECT_EQ(network->sent("try").at(0).url, service.url() + "cp.php?" + query + "&key=" + getSecretKey(query));

    web().post("upload", {{"r", 5}}, R"({"a":"&"})", [](const Reply&) {});
    const HttpRequest upload = network->sent("upload").at(0);
    EXPECT_THAT(upload.url,
                EndsWith("?act=upload&r=5&u=1&key=" + getSecretKey(R"(act=upload&info={"a":"&"}&r=5&u=1)")));
    EXPECT_EQ(upload.form, "info=%7B%22a%22%3A%22%26%22%7D");
}

TEST_F(WebServiceTest, OnlyAGoodReplyIsASuccessAndOnlyAnAnswerLiftsTheOverlay) {
    const std::pair<HttpResponse, bool> overlayStaysAfter[] = {
        {{.transportError = "refused"}, true},
        {{.status = 500, .body = R"({"ret": 1})"}, true},
        {{.status = 200, .body = "<html>"}, false},
        {{.status = 200, .body = "[1]"}, false},
        {{.status = 200, .body = R"({"ret": "1"})"}, false},
    };
    for (const auto& outcome : overlayStaysAfter) {
        network->rewriteResponse("getBankInfo", [&](HttpResponse& response) { response = outcome.first; });
        askForTheBank();
        EXPECT_EQ(play->visible("LoadingHUD"), outcome.second) << outcome.first.body;
    }
    EXPECT_EQ(successes, 0);
    askForTheBank();
    EXPECT_EQ(successes, 1);
}

TEST_F(WebServiceTest, ARequestThatSpendsIsAskedAgainOnlyWhenItsAnswerWasLostOrTheServiceFailed) {
    const std::pair<HttpResponse, bool> askedAgainAfter[] = {
        {{.transportError = "refused"}, true},
        {{.status = 500}, true},
        {{.status = 503}, true},
        {{.status = 400}, false},
        {{.status = 403}, false},
        {{.status = 404}, false},
    };
    for (const auto& [first, isAskedAgain] : askedAgainAfter) {
        SCOPED_TRACE(first.status);
        const std::size_t before = network->sent("getBankAward").size();
        network->rewriteResponse("getBankAward", [&](HttpResponse& response) { response = first; });
        web().get("getBankAward", {web().deviceTime()}, [](const Reply&) {});
        play->wait(11);
        EXPECT_EQ(network->sent("getBankAward").size() - before, isAskedAgain ? 2U : 1U);
    }
}

TEST_F(WebServiceTest, TheOverlayTakesTouchesForTenSecondsAndALateReplyStillCounts) {
    network->hold("getBankInfo");
    askForTheBank();
    play->wait(9.5);
    play->tap("btn_setting");
    EXPECT_FALSE(play->visible("sp_music"));
    play->wait(0.6);
    play->tap("btn_setting");
    EXPECT_TRUE(play->visible("sp_music"));

    network->release();
    EXPECT_EQ(successes, 1);
}

TEST_F(WebServiceTest, TheConsoleShowsNeitherTheLoginNorASignature) {
    restart();
    logging::setLevel(logging::Level::Debug);
    testing::internal::CaptureStderr();
    play->tap("btn_notice");
    play->tap("btn_back");
    play->hub();
    const std::string console = testing::internal::GetCapturedStderr();

    EXPECT_THAT(console, HasSubstr("act=login&pt=0&u=***&key=***"));
    EXPECT_THAT(console, Not(HasSubstr(mGameWorld->host().installationId)));
    EXPECT_THAT(console, Not(testing::ContainsRegex("key=[0-9a-f]")));
}

TEST_F(WebServiceTest, TheServerClockAddsTheRoundTrip) {
    TimeManager& serverClock = mGameWorld->getTimeManager();
    network->rewrite("syncTime", [](Json& reply) { reply["time"] = "1700000000"; });
    network->hold("syncTime");
    serverClock.syncTime();
    play->frame(2);
    network->release();
    EXPECT_EQ(serverClock.getServerTime(), 1700000002000);
}

TEST_F(WebServiceTest, TheServerClockAsksAgainAfterEveryFiveMinutesOfFrames) {
    TimeManager& serverClock = mGameWorld->getTimeManager();
    // The count runs from the last periodic request, which a hub entry does not restart.
    const std::size_t asked = network->sent("syncTime").size();
    play->until([&] { return network->sent("syncTime").size() > asked; }, "a periodic request");

    const double before = serverClock.getServerTime();
    play->wait(299);
    EXPECT_EQ(network->sent("syncTime").size(), asked + 1);
    EXPECT_NEAR(serverClock.getServerTime() - before, 299000, 100);
    play->wait(2);
    EXPECT_EQ(network->sent("syncTime").size(), asked + 2);
}

TEST_F(WebServiceTest, TheServerClockStandsStillUntilTheHubStartsIt) {
    restart();
    play->foreground();
    EXPECT_THAT(network->sent("syncTime"), testing::SizeIs(1));
    TimeManager& serverClock = mGameWorld->getTimeManager();
    const double answered = serverClock.getServerTime();
    EXPECT_GT(answered, 0);
    play->wait(5);
    EXPECT_EQ(serverClock.getServerTime(), answered);

    network->hold("syncTime");
    play->hub();
    EXPECT_LT(serverClock.getServerTime(), 60000) << "the hub's first start counts from nothing";
    network->release();
    EXPECT_GT(serverClock.getServerTime(), answered);
}

}  // namespace
}  // namespace tovrane
