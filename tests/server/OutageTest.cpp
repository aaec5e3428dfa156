#include <chrono>
#include <cstdio>
#include <future>
#include <thread>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include "server/OwnPostgres.h"
#include "server/PostgresProxy.h"
#include "server/ServiceFixture.h"
#include "support/ChildProcess.h"

namespace tovrane::server {
namespace {

using std::chrono::steady_clock;
using Fault = PostgresProxy::Fault;

/// Far beyond the five seconds that any wait on the database may take, so that a hang is told from a slow machine.
constexpr auto kHang = std::chrono::seconds(60);

double secondsSince(steady_clock::time_point start) {
    return std::chrono::duration<double>(steady_clock::now() - start).count();
}

/// The service on the shared PostgreSQL, through a proxy that can break a commit.
struct ThroughAProxy : OnEachDatabase {
    void SetUp() override {
        OnEachDatabase::SetUp();
        if (IsSkipped()) return;
        proxy.emplace(std::getenv("TOVRANE_TEST_POSTGRES"));
        database = proxy->url(databaseName);
        restart();
    }

    std::optional<PostgresProxy> proxy;
};
INSTANTIATE_TEST_SUITE_P(, ThroughAProxy, testing::Values(Dialect::Postgres), testing::PrintToStringParamName());

TEST_P(ThroughAProxy, ASpendWhoseCommitLostItsAnswerIsAnsweredAsItEnded) {
    struct Case {
        Fault fault;
        long status;
        std::int64_t balance;
    };
    for (const Case& entry : {Case{Fault::CutBeforeCommit, 503, 100}, Case{Fault::DropCommitAnswer, 200, 70}}) {
        Client player = newPlayer(100);
        proxy->breakNextCommit(entry.fault);
        const Response response = player.send("costyb&cost=30");
        EXPECT_TRUE(proxy->hasBroken());
        EXPECT_EQ(response.status, entry.status) << response.body;
        EXPECT_EQ(balanceOf(player), entry.balance);
    }
}

/// What the process writes to standard error from its construction until `text`.
class CapturedErrors {
public:
    CapturedErrors() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~CapturedErrors() {
        restore();
        std::fclose(file_);
    }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    std::string text() {
        restore();
        std::rewind(file_);
        std::string text;
        for (int c = 0; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
        return text;
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(std::exchange(saved_, -1));
    }

    std::FILE* file_;
    int saved_;
};

TEST_P(ThroughAProxy, TheLookupOfALostCommitEndsWithinItsOwnFiveSecondsAndTheLogNamesWhomToMakeGood) {
    Client player = newPlayer(100);
    proxy->breakNextCommit(Fault::DropCommitAnswer);
    // The lookup's session takes 3 of its 5 s to connect, and then its question is never answered.
    proxy->slowSessionsUntilOneStalls(std::chrono::seconds(3), "pg_xact_status");
    CapturedErrors log;
    const auto sent = steady_clock::now();
    const Response response = player.send("costyb&cost=30&rid=lost7");
    const double answeredAfter = secondsSince(sent);
    const std::string logged = log.text();
    EXPECT_EQ(response.status, 503) << response.body;
    // Were the question given 5 s of its own, the answer would take 8 s at least.
    EXPECT_LT(answeredAfter, 7);
    EXPECT_EQ(balanceOf(player), 70);
    EXPECT_THAT(logged, testing::HasSubstr(fmt::format(
                            "player {}, action costyb, request id lost7, yb -30 (from 100 to 70)", player.id)));
}

/// Each one's send, on a thread of its own; the status of each answer.
std::vector<std::future<long>> spendAtOnce(std::vector<Client>& players) {
    std::vector<std::future<long>> spends;
    for (Client& player : players) {
        spends.push_back(std::async(std::launch::async, [&player] { return player.send("costyb&cost=1").status; }));
    }
    return spends;
}

bool allEndBy(const std::vector<std::future<long>>& spends, steady_clock::time_point deadline) {
    return std::ranges::all_of(spends,
                               [&](auto& spend) { return spend.wait_until(deadline) == std::future_status::ready; });
}

std::vector<long> statusesOf(std::vector<std::future<long>>& spends) {
    std::vector<long> statuses;
    for (auto& spend : spends) statuses.push_back(spend.get());
    return statuses;
}

TEST(FrozenDatabase, WaitsEndInTimeAndTheServiceRecoversAndStopsWhileItIsFrozen) {
    if (OwnPostgres::programs().empty()) GTEST_SKIP() << "PostgreSQL is not installed";
    OwnPostgres server;
    Operator desk(server.url());
    const TempDir folder;
    ChildProcess program = serveLogging(server.url(), folder / "log");
    const std::string greeting = program.readLine();
    const std::string url = greeting.substr(greeting.find("http"));

    // Twice as many as the program has database threads.
    std::vector<Client> players;
    for (int index = 0; index < 16; ++index) {
        Client& player = players.emplace_back(url, fmt::format("installation-{}", index));
        player.login();
        desk.grantYb(player.id, 10);
        player.confirmed("getChargeGold");
    }

    server.freeze();
    const auto frozen = steady_clock::now();
    auto spends = spendAtOnce(players);
    const bool isAnsweredWhileFrozen = allEndBy(spends, frozen + kHang);
    const double answeredAfter = secondsSince(frozen);
    server.thaw();
    EXPECT_TRUE(isAnsweredWhileFrozen);
    EXPECT_THAT(statusesOf(spends), testing::Each(503));

    const auto thawed = steady_clock::now();
    int refusals = 0;
    while (players[0].send("costyb&cost=1").ret() != 1 && secondsSince(thawed) < kHang.count()) ++refusals;
    std::cout << fmt::format(
        "Frozen: every spend answered within {:.1f} s. Thawed: the first spend made after "
        "{:.2f} s and {} refusals.\n",
        answeredAfter, secondsSince(thawed), refusals);
    EXPECT_EQ(players[0].login()["yb"], 9);
    EXPECT_EQ(players[1].login()["yb"], 10);

    server.freeze();
    spends = spendAtOnce(players);
    // Long enough for the spends to reach the program and wait for the database.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto told = steady_clock::now();
    auto stopping = std::async(std::launch::async, [&] { return program.stop(SIGTERM); });
    const bool isStoppedWhileFrozen = stopping.wait_until(told + kHang) == std::future_status::ready;
    const double stoppedAfter = secondsSince(told);
    server.thaw();
    std::cout << fmt::format("Frozen: SIGTERM ended the program after {:.1f} s.\n", stoppedAfter);
    EXPECT_TRUE(isStoppedWhileFrozen);
    EXPECT_EQ(stopping.get(), 0);
    EXPECT_THAT(statusesOf(spends), testing::Each(503));

    // Once for each time that it was lost, once for its return, however many requests failed.
    const std::vector<std::string> lines = linesOf(folder / "log");
    EXPECT_EQ(countOf(lines, "The database failed"), 2) << fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_EQ(countOf(lines, "The database answers again"), 1);
}

}  // namespace
}  // namespace tovrane::server
