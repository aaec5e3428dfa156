/*
 * Requests run against a test service through a network that can be told to misbehave, and the
 * tests compare what was sent, what the player saw and what the service took. A held reply comes
 * back on release; a lost one goes missing after the service has acted; a dropped request never
 * reaches it. Spends carry an id, are saved before an answer and are repeated until settled or
 * until their window of 540 s closes. Settling adds to `charged`, which is set against the balance
 * on the service to catch a spend delivered twice or not at all.
 */
#include <any>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Signing.h"
#include "core/Globals.h"
#include "core/TimeManager.h"
#include "core/web/WebService.h"
#include "core/web/YbCharge.h"
#include "support/PlayTest.h"

namespace tovrane {
namespace {

using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Le;
using testing::Not;

/// The request's own id, which its repeats share.
std::string requestIdOf(const HttpRequest& request) {
    // The URL must carry an id that is not its first parameter. If the id comes last, `find` gives
    // `npos` and `substr` stops at the end of the text.
    const std::size_t start = request.url.find("&rid=") + 5;
    return request.url.substr(start, request.url.find('&', start) - start);
}

class WebServiceTest : public PlayTest {
protected:
    WebServiceTest() {
        // The handler is registered before the hub is entered, since login may ask again for saved
        // spends and they need someone to settle them.
        settleCharges();
        enterHub();
    }

    /// What a spend of the tests' own hands out: a note of the amount taken.
    void settleCharges() {
        web().settleWith("testCharge", [this](GameData&, const PendingSpend&, const Reply& reply) -> std::any {
            // A reply that names no amount adds nothing.
            charged += bookYbTaken(reply).value_or(0);
            return {};
        });
    }

    /// Closes the game and starts it again on the same save, which knows how to settle the tests' spends.
    void closeAndStartAgain() {
        // The restart comes first because the handler has to be registered with the new game's web
        // service.
        restart();
        settleCharges();
    }

    void askForTheBank() {
        web().get("getBankInfo", {web().deviceTime()}, [this](const Reply& reply) { successes += reply.ok(); });
        play->frame();
    }

    /// A spend of 100 of 1,000 premium currency; `charged` counts the confirmations.
    void spend() { web().spend(game(), ybCharge(100, "testCharge")); }

    void untilCharged(double amount) {
        play->until([&] { return charged >= amount; }, "the charge to be settled");
    }

    /// Runs frames until the overlay has gone, and says when that was.
    double whenTheOverlayGoes() {
        play->until([this] { return !play->visible("LoadingHUD"); }, "the overlay to go");
        return clock.seconds();
    }

    int successes = 0;
    // Adds up confirmed amounts, not confirmations, so one spend delivered twice would show as
    // 200.
    double charged = 0;
};

TEST_F(WebServiceTest, SignsTheSortedAndEscapedParametersExactlyAsSent) {
    web().get("try", {{"yb", 1e15}, {"code", "a&u=2"}}, [](const Reply&) {});
    // Parameters are sorted by name, with `u` added by the service object. 1e15 is written out in
    // digits, not as an exponent, and the signature covers the text after escaping.
    const std::string query = "act=try&code=a%26u%3D2&u=1&yb=1000000000000000";
    EXPECT_EQ(network->sent("try").at(0).url, service.url() + "cp.php?" + query + "&key=" + getSecretKey(query));

    web().post("upload", {{"r", 5}}, R"({"a":"&"})", [](const Reply&) {});
    const HttpRequest upload = network->sent("upload").at(0);
    // For a post, the signature covers the body unescaped and in its sorted place among the
    // parameters. The URL leaves it out, and the form carries it escaped.
    EXPECT_THAT(upload.url,
                EndsWith("?act=upload&r=5&u=1&key=" + getSecretKey(R"(act=upload&info={"a":"&"}&r=5&u=1)")));
    EXPECT_EQ(upload.form, "info=%7B%22a%22%3A%22%26%22%7D");
}

TEST_F(WebServiceTest, OnlyAGoodReplyIsASuccessAndOnlyAnAnswerLiftsTheOverlay) {
    // A transport error or a 500 leaves the overlay up. A 200 with an unusable body lifts it, yet
    // is no success: HTML, an array, or a `ret` that is text instead of a number.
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
        play->wait(10);
        EXPECT_FALSE(play->visible("LoadingHUD")) << outcome.first.body;
    }
    EXPECT_EQ(successes, 0);
    // The same request succeeds once its response is left alone, so the zero above was not due to
    // the request itself.
    askForTheBank();
    EXPECT_EQ(successes, 1);
}

TEST_F(WebServiceTest, ARequestThatSpendsIsAskedAgainOnlyWhenItsAnswerWasLostOrTheServiceFailed) {
    // After a lost answer or a 5xx nobody knows whether the service acted, so the same request
    // goes out again. A 4xx is an answer and is taken as final.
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
        // Requests of the earlier rounds stay in the network's list, so each round counts from
        // where it began.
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
    // At 9.5 s the overlay swallows the tap. At 10.1 s its time is up and the same tap opens the
    // settings, though the reply is still held.
    play->wait(9.5);
    play->tap("btn_setting");
    EXPECT_FALSE(play->visible("sp_music"));
    play->wait(0.6);
    play->tap("btn_setting");
    EXPECT_TRUE(play->visible("sp_music"));

    network->release();
    EXPECT_EQ(successes, 1);
}

TEST_F(WebServiceTest, AStalledSpendIsAskedAgainUnderItsIdWithALongerLimitAndDeliveredOnce) {
    enterHubWithYb(1000);
    network->hold("costyb");
    spend();
    play->frame();
    const double start = network->sentAt("costyb").at(0);
    EXPECT_THAT(saved().pending_spends, testing::SizeIs(1)) << "kept before any answer";

    EXPECT_LE(whenTheOverlayGoes() - start, 10.1) << "the overlay keeps its own time";
    EXPECT_THAT(play->tips(), testing::Contains("网络较慢，服务器确认后将自动完成"));
    // At most 19.6 s have passed since the first copy was sent, still inside its limit of 20 s.
    play->wait(9.5);
    EXPECT_THAT(network->sent("costyb"), testing::SizeIs(1)) << "the first copy has 20 s";

    untilCharged(100);
    const std::vector<HttpRequest> copies = network->sent("costyb");
    ASSERT_THAT(copies, testing::SizeIs(2));
    // The shared id lets the service recognise the repeat, so that 100 is taken once although two
    // copies arrive.
    EXPECT_EQ(requestIdOf(copies[1]), requestIdOf(copies[0]));
    EXPECT_GE(network->sentAt("costyb")[1] - start, 20.5);

    // The first copy's answer arrives only now, after the second has settled the spend, and must
    // change nothing.
    network->release();
    play->wait(60);
    EXPECT_EQ(charged, 100) << "the abandoned copy's answer is never handled";
    EXPECT_THAT(saved().pending_spends, testing::IsEmpty());
    EXPECT_EQ(ybOnTheService(), 900);
}

TEST_F(WebServiceTest, ASpendIsDeliveredOnceOverALinkThatHoldsEveryReplyBackLongerThanAnyOldLimit) {
    // At 25 s and 40 s the delay outlasts the first copy's limit, so the answer has to come
    // through a later copy with a longer one.
    for (const double seconds : {7.0, 20.0, 25.0, 40.0}) {
        SCOPED_TRACE(seconds);
        charged = 0;
        enterHubWithYb(1000);
        const double yb = account().yb;
        network->delay("costyb", seconds, 100);
        spend();
        untilCharged(100);
        // Leaves time for late replies to abandoned copies to arrive, which would push `charged`
        // past 100 if they were handled.
        play->wait(200);
        EXPECT_EQ(charged, 100);
        EXPECT_EQ(account().yb, yb - 100);
        EXPECT_EQ(ybOnTheService(), yb - 100) << "taken once";
        settleCharges();
    }
}

TEST_F(WebServiceTest, ASpendIsNotRepeatedOnceTheDeviceClockHasLeftItsWindowThoughNoFramesRan) {
    enterHubWithYb(1000);
    network->lose("costyb");
    spend();
    // The game was in the background: its transport failed the copy, but its frames stood still.
    clock.advance(15 * 60);
    // The clock has moved 900 s, past the window of 540 s, although almost no frames ran. The
    // frames that now resume must not send a repeat.
    play->wait(20);
    EXPECT_THAT(network->sent("costyb"), testing::SizeIs(1));
    EXPECT_FALSE(play->visible("LoadingHUD"));
    // The service took the amount and just its reply was lost.
    EXPECT_EQ(ybOnTheService(), 900);
}

TEST_F(WebServiceTest, TheOverlayStaysUntilTheLastExchangeThatShowedItIsAnswered) {
    const auto ask = [this] {
        web().get("getBankInfo", {web().deviceTime()}, [this](const Reply& reply) { successes += reply.ok(); });
    };
    ask();
    // The hold is set between the two requests, so it catches the second while the first is
    // answered as usual.
    network->hold("getBankInfo");
    ask();
    play->frame();
    EXPECT_EQ(successes, 1) << "the first was answered while the second was under way";
    play->tap("btn_setting");
    EXPECT_FALSE(play->visible("sp_music")) << "the one still under way keeps the overlay";

    // Five seconds stay within the overlay's limit of ten, so it is the answer that lifts it and
    // not the timeout.
    play->wait(5);
    network->release();
    play->frame();
    EXPECT_EQ(successes, 2);
    play->tap("btn_setting");
    EXPECT_TRUE(play->visible("sp_music"));
}

TEST_F(WebServiceTest, TheRepeatsOfSpendsThatFailedTogetherAreSpreadAndEachIsDeliveredOnce) {
    constexpr int kSpends = 20;
    constexpr int kLostEach = 5;
    enterHubWithYb(100 * kSpends);
    // 100 replies are lost, five for each spend on average, which forces several rounds of
    // repeats.
    network->lose("costyb", kSpends * kLostEach);
    for (int i = 0; i < kSpends; ++i) spend();
    untilCharged(100 * kSpends);

    std::map<std::string, std::vector<double>> copies;
    const std::vector<HttpRequest> sent = network->sent("costyb");
    // Copies are grouped by request id in the order sent, so index 0 is a spend's first copy and
    // index 1 its first repeat.
    for (std::size_t i = 0; i < sent.size(); ++i) copies[requestIdOf(sent[i])].push_back(network->sentAt("costyb")[i]);
    ASSERT_EQ(copies.size(), kSpends);
    const double start = network->sentAt("costyb").at(0);
    for (std::size_t repeat = 1; repeat <= 3; ++repeat) {
        std::set<double> instants;
        for (const auto& [id, times] : copies) instants.insert(times.at(repeat));
        // Of 20 spends, at least 10 different instants are wanted in each round, so that the
        // repeats do not hit the service in one burst.
        EXPECT_GE(instants.size(), kSpends / 2) << "repeat " << repeat << " came back together";
    }
    for (const auto& [id, times] : copies) EXPECT_THAT(times, Each(Le(start + 540))) << id;
    EXPECT_EQ(charged, 100 * kSpends);
    EXPECT_EQ(ybOnTheService(), 0) << "each was taken once";
}

TEST_F(WebServiceTest, ASpendLeftUnansweredByAClosedGameIsAskedAgainAfterTheNextLoginAndDeliveredOnce) {
    // The copy under way when the game closed was acted on, or never reached the service.
    for (const bool wasActedOn : {true, false}) {
        SCOPED_TRACE(wasActedOn);
        charged = 0;
        enterHubWithYb(1000);
        const double yb = account().yb;
        wasActedOn ? network->hold("costyb") : network->drop("costyb");
        spend();
        play->frame();
        // Copied out because the network's list starts afresh with the restarted game.
        const std::string url = network->sent("costyb").at(0).url;

        clock.advance(60);
        closeAndStartAgain();
        // Starting the game is not enough: the saved spend waits for the login that `hub` goes
        // through.
        EXPECT_EQ(charged, 0);
        play->hub();
        untilCharged(100);
        EXPECT_EQ(network->sent("costyb").at(0).url, url) << "the same request, under the same id";
        EXPECT_EQ(account().yb, yb - 100);
        EXPECT_THAT(game().pending_spends, testing::IsEmpty());

        // A second restart shows that the settled spend has also left the save, so nothing is sent
        // or charged again.
        closeAndStartAgain();
        play->hub();
        play->wait(30);
        EXPECT_EQ(charged, 100) << "settled once";
        EXPECT_THAT(network->sent("costyb"), testing::IsEmpty());
        EXPECT_EQ(account().yb, yb - 100);
        settleCharges();
    }
}

TEST_F(WebServiceTest, TheGameSaysWhatBecameOfASpendThatWasRefusedOrCouldNotBeConfirmed) {
    enterHubWithYb(1000);
    network->rewriteResponse("costyb", [](HttpResponse& response) { response = {.status = 403}; });
    spend();
    play->wait(2);
    EXPECT_THAT(play->tips(), testing::Contains("操作未成功，没有扣除任何费用"));
    EXPECT_THAT(network->sent("costyb"), testing::SizeIs(1)) << "a refusal stays one";

    // Far more losses than there can be repeats within the window, so no answer ever comes
    // through.
    network->lose("costyb", 1000);
    spend();
    play->wait(600);
    EXPECT_THAT(play->tips(), testing::Contains("未能确认本次操作，请稍后查看"));
    // Index 0 is the refused spend from above, so the window is measured from index 1, the first
    // copy of this one.
    EXPECT_THAT(network->sentAt("costyb"), Each(Le(network->sentAt("costyb").at(1) + 540)));
    EXPECT_THAT(game().pending_spends, testing::IsEmpty());
    EXPECT_EQ(charged, 0);
}

TEST_F(WebServiceTest, TheRepeatsDrawNothingFromTheRulesAndKeepTheirWindowThoughTheClockIsSetBack) {
    enterHubWithYb(1000);
    network->lose("costyb", 1000);
    // A copy of the generator's state before the spend. If a pause had drawn from the shared
    // source, the next number from it would differ from the copy's.
    const SeededRandom rules = random;
    spend();
    play->frame();
    // With the clock an hour back, a window kept by the clock alone would stay open for over an
    // hour, so the frames have to close it.
    clock.advance(-3600);
    play->wait(600);
    SeededRandom after = random;
    EXPECT_EQ(after.real(), SeededRandom(rules).real()) << "the pauses drew from the rules' random source";
    const std::vector<double> sentAt = network->sentAt("costyb");
    EXPECT_GT(sentAt.size(), 5U);
    EXPECT_THAT(sentAt, Each(Le(sentAt.front() + 540))) << "the frames closed the window";
    EXPECT_THAT(game().pending_spends, testing::IsEmpty());
}

TEST_F(WebServiceTest, ASavedSpendAddressedElsewhereIsNotSent) {
    enterHubWithYb(1000);
    // The request never reaches the service, which leaves the spend unsettled in the save for the
    // next start to find.
    network->drop("costyb");
    spend();
    play->frame();
    game().pending_spends.at(0).url = "http://127.0.0.2:9/cp.php?act=costyb&cost=100";
    // The changed address must be saved before the restart, which reads the spend back from there.
    game().save();
    clock.advance(60);
    closeAndStartAgain();
    play->hub();
    play->wait(30);
    EXPECT_THAT(network->sent("costyb"), testing::IsEmpty());
    EXPECT_EQ(charged, 0);
    EXPECT_EQ(ybOnTheService(), 1000);
}

TEST_F(WebServiceTest, EachRequestWhoseReplyNeverComesKeepsTheOverlayForItsOwnTenSeconds) {
    network->drop("getBankInfo", 2);
    askForTheBank();
    play->wait(5);
    askForTheBank();
    // The first request is now 10.5 s old and the second 5.5 s. After 4.6 s more the second is
    // 10.1 s old and lets go too.
    play->wait(5.5);
    EXPECT_TRUE(play->visible("LoadingHUD")) << "the first one's time is up, not the second one's";
    play->wait(4.6);
    EXPECT_FALSE(play->visible("LoadingHUD"));
    EXPECT_EQ(successes, 0);
}

TEST_F(WebServiceTest, TheConsoleShowsNeitherTheLoginNorASignature) {
    // Starting afresh puts the login inside the captured output, and the debug level makes the
    // requests appear there.
    restart();
    logging::setLevel(logging::Level::Debug);
    testing::internal::CaptureStderr();
    play->tap("btn_notice");
    play->tap("btn_back");
    play->hub();
    const std::string console = testing::internal::GetCapturedStderr();

    EXPECT_THAT(console, HasSubstr("act=login&pt=0&u=***&key=***"));
    EXPECT_THAT(console, Not(HasSubstr(mGameWorld->host().installationId)));
    // A masked signature begins with an asterisk, so a hex digit right after `key=` would mean a
    // real one was printed.
    EXPECT_THAT(console, Not(testing::ContainsRegex("key=[0-9a-f]")));
}

TEST_F(WebServiceTest, TheServerClockAddsTheRoundTrip) {
    TimeManager& serverClock = mGameWorld->getTimeManager();
    network->rewrite("syncTime", [](Json& reply) { reply["time"] = "1700000000"; });
    network->hold("syncTime");
    serverClock.syncTime();
    // The reply is held for 2 s, and all of it is added: 1700000000 s becomes 1700000002000 ms.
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
    // No new request has gone out 299 s after the periodic one, though the clock has run on with
    // the frames. Two more seconds pass the 300 s mark and bring the next.
    EXPECT_EQ(network->sent("syncTime").size(), asked + 1);
    EXPECT_NEAR(serverClock.getServerTime() - before, 299000, 100);
    play->wait(2);
    EXPECT_EQ(network->sent("syncTime").size(), asked + 2);
}

TEST_F(WebServiceTest, TheServerClockStandsStillUntilTheHubStartsIt) {
    restart();
    play->foreground();
    // Coming to the foreground already asks for the time, but the answer is just stored and does
    // not run on.
    EXPECT_THAT(network->sent("syncTime"), testing::SizeIs(1));
    TimeManager& serverClock = mGameWorld->getTimeManager();
    const double answered = serverClock.getServerTime();
    EXPECT_GT(answered, 0);
    play->wait(5);
    EXPECT_EQ(serverClock.getServerTime(), answered);

    // Holding the reply keeps the hub's first start visible: the clock counts up from zero until
    // the release sets it to the service's time.
    network->hold("syncTime");
    play->hub();
    EXPECT_LT(serverClock.getServerTime(), 60000) << "the hub's first start counts from nothing";
    network->release();
    EXPECT_GT(serverClock.getServerTime(), answered);
}

}  // namespace
}  // namespace tovrane
