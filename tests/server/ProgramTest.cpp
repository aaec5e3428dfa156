/*
 * Runs the built server program as a child process and judges it from outside: by the first line
 * it prints, its exit status, its replies over HTTP, its log and what it leaves in the database. A
 * test that serves passes port 0 and takes the real address out of the greeting, so it must read
 * that line before it sends anything. Where a start has to fail, an empty first line stands for
 * the missing greeting. The last test builds the service within the test process instead, to see
 * the text of its exception.
 */
#include <filesystem>
#include <fstream>
#include <latch>
#include <list>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sys/socket.h>

#include "base/BuildConfig.h"
#include "base/FileDescriptor.h"
#include "server/ServiceFixture.h"
#include "server/store/Schema.h"
#include "support/ChildProcess.h"

namespace tovrane::server {
namespace {

// Tests of this suite run once for each database; `GetParam()` tells which one.
TEST_ON_EACH_DATABASE(Program);

constexpr int kSpenders = 6;
// Has to outlast all four rounds at 1 a request, because a spender stops at its first refusal and
// would then put no load on the program.
constexpr int kPurse = 1'000'000;

struct Spender {
    Client client;
    // Spends that were answered with success, which the database must therefore still hold after
    // any stop.
    int confirmed = 0;
};

/// Starts the program, and sends it `signal` while all the spenders are spending as fast as they can.
int stopUnderLoad(const std::string& database, std::vector<Spender>& spenders, int signal) {
    ChildProcess program({SERVER_PROGRAM, "serve", "--db", database, "--port", "0"});
    const std::string greeting = program.readLine();
    const std::string url = greeting.substr(greeting.find("http"));
    // Holds the signal back until each spender has had 20 spends confirmed, so that it falls amid
    // running requests and not during the start.
    std::latch busy(kSpenders);
    int exitStatus = 0;
    // The one index beyond the spenders is the thread that sends the signal.
    inParallel(kSpenders + 1, [&](int index) {
        if (index == kSpenders) {
            busy.wait();
            exitStatus = program.stop(signal);
            return;
        }
        Spender& spender = spenders[index];
        spender.client.url = url;
        // The count goes up only after a reply of 1, and is then above zero, so the whole
        // expression tells whether the spend succeeded. The endless loop below relies on that to
        // finish once the program is gone.
        const auto spend = [&] { return spender.client.send("costyb&cost=1").ret() == 1 && ++spender.confirmed; };
        for (int warmUp = 0; warmUp < 20; ++warmUp) EXPECT_TRUE(spend());
        busy.count_down();
        while (spend()) {
        }
    });
    return exitStatus;
}

TEST_P(Program, NoConfirmedChangeIsLostToAKillAndNoneGoesUnconfirmedAtAStop) {
    std::vector<Spender> spenders;
    for (int index = 0; index < kSpenders; ++index) spenders.push_back({newPlayer(kPurse)});
    desk.reset();

    for (const int signal : {SIGKILL, SIGKILL, SIGKILL, SIGTERM}) {
        // With nothing else holding the database open, the next start has to recover it.
        service.reset();
        // A program that was killed has no exit status of its own, which shows as -1; one that is
        // asked to stop must end with 0.
        EXPECT_EQ(stopUnderLoad(database, spenders, signal), signal == SIGTERM ? 0 : -1);
        restart();
        for (Spender& spender : spenders) {
            spender.client.url = service->url();
            // Each spender has one request under way at a time, so at most one spend can be
            // committed without its reply. With 250 confirmed, a kill may leave 250 or 251 spent:
            // 249 would be a lost change, and 252 one that nobody sent.
            const auto spent = static_cast<int>(kPurse - balanceOf(spender.client));
            EXPECT_GE(spent, spender.confirmed);
            // A kill can fall between a commit and its reply.
            EXPECT_LE(spent, spender.confirmed + (signal == SIGKILL ? 1 : 0));
            // Takes in the spend whose reply was lost, so that the next round starts from what the
            // database holds.
            spender.confirmed = spent;
        }
    }
}

TEST_P(Program, RunsTheOperatorsCommandsAndSaysWhatEachDid) {
    Client player = newPlayer(70);
    struct Run {
        int status;
        std::string said;
    };
    const auto run = [&](const std::string& command, std::vector<std::string> options, const std::string& id = "1") {
        // The common part goes in front, which gives for example: grant --db … --player 1 --yb 30.
        options.insert(options.begin(), {SERVER_PROGRAM, command, "--db", database, "--player", id});
        ChildProcess program(options);
        std::string said = program.readLine();
        return Run{program.wait(), said};
    };
    // A grant waits beside the balance until the game fetches it, hence 70 now and 70 + 30 = 100
    // then.
    EXPECT_EQ(run("grant", {"--yb", "30"}).said,
              "Player 1: granted 30 yb, for the next visit to the hub; the balance is 70 yb, and 100 yb then");
    EXPECT_EQ(run("grant", {"--coins", "40"}).said,
              "Player 1: granted 40 coins, for the next visit to the hub; 40 coins wait in all");
    EXPECT_EQ(run("grant", {"--equip", "98"}).said,
              "Player 1: granted an item of equipment 98, for the next visit to the hub; 1 items of equipment wait in "
              "all");
    EXPECT_THAT(run("charge", {"--amount", "5"}).said, testing::StartsWith("Player 1: charge total raised by 5 to 5"));
    EXPECT_EQ(run("card", {"--kind", "permanent"}).said, "Player 1: given the permanent card");
    // Nobody has the number 2, as the test made a single player.
    EXPECT_EQ(run("grant", {"--yb", "30"}, "2").status, 1);
    EXPECT_NE(run("grant", {"--yb", "1", "--coins", "1"}).status, 0);
    EXPECT_NE(run("card", {"--kind", "gold"}).status, 0);

    // Exactly three entries, in the order granted: the refused commands above have left nothing
    // behind.
    EXPECT_THAT(player.confirmed("getChargeGold"),
                testing::ElementsAre(HasMembers(R"({"yb": 30})"), HasMembers(R"({"gp": 40})"),
                                     HasMembers(R"({"productId": 102})")));
    EXPECT_THAT(player.login(), HasMembers(R"({"yb": 100, "gold": 5, "tequan": 2})"));
}

TEST_P(Program, ACrowdOfIdleConnectionsKeepsNoPlayerWaiting) {
    Client player = newPlayer(10);
    // Each network thread holds three descriptors. With a couple of hundred more, a crowd to use them up is soon made.
    const unsigned descriptors = 3 * std::thread::hardware_concurrency() + 200;
    // The words after the script become its $0 and $1. `exec` puts the server in the shell's
    // place, so the child process is the server itself, and the limit stays in force.
    ChildProcess program({"sh", "-c",
                          fmt::format("ulimit -n {} && exec \"$0\" serve --db \"$1\" --port 0", descriptors),
                          SERVER_PROGRAM, database});
    const std::string greeting = program.readLine();
    player.url = greeting.substr(greeting.find("http"));

    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(std::stoi(player.url.substr(player.url.rfind(':') + 1))),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Owns the sockets until the test ends, so that the whole crowd is still connected when the
    // player's request comes.
    std::list<FileDescriptor> crowd;
    for (unsigned index = 0; index < descriptors; ++index) {
        const int socket = crowd.emplace_back(::socket(AF_INET, SOCK_STREAM, 0)).get();
        // Also succeeds for connections that the program has not accepted, because the system
        // completes them for the listening queue.
        ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(player.send("costyb&cost=10").ret(), 1);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5) << "seconds";
}

TEST_P(Program, LogsItsStartAndStopAndAFloodOfRefusalsInAFewLines) {
    // A password that the server does not ask for, so that the log can be seen to hide it.
    const std::string withPassword = GetParam() == Dialect::Postgres ? database + "&password=hunter2" : database;
    const std::string log = folder / "log";
    ChildProcess program = serveLogging(withPassword, log);
    const std::string greeting = program.readLine();
    Client stranger(greeting.substr(greeting.find("http")), "never logged in");
    for (int request = 0; request < 300; ++request) ASSERT_EQ(stranger.send("costyb&cost=1").status, 403);
    // The program has to end before its log is read, or the last lines might still be missing.
    EXPECT_EQ(program.stop(SIGTERM), 0);

    const std::vector<std::string> lines = linesOf(log);
    const std::string all = fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_EQ(countOf(lines, fmt::format("tovrane-server {} serves {}", TVRN_VERSION,
                                         GetParam() == Dialect::Postgres ? "PostgreSQL" : "SQLite")),
              1)
        << all;
    EXPECT_EQ(countOf(lines, fmt::format("at schema version {}", latestSchemaVersion())), 1) << all;
    EXPECT_EQ(all.find("hunter2"), std::string::npos) << all;
    // 300 refusals went in, so a line for each would be far beyond this bound.
    EXPECT_LT(countOf(lines, "Rejected"), 10) << all;
    EXPECT_EQ(countOf(lines, "Stopping on SIGTERM"), 1) << all;
    EXPECT_EQ(countOf(lines, "Stopped"), 1) << all;
}

TEST_P(Program, TakesLibpqsSettingsForPostgresql) {
    if (GetParam() == Dialect::Sqlite) GTEST_SKIP() << "libpq's settings name PostgreSQL only";
    Client player = newPlayer();
    // Turns the URL's parameters into libpq's keyword form: "?host=/tmp/pg&port=5432" becomes
    // "host=/tmp/pg port=5432".
    std::string keywords = database.substr(database.find('?') + 1);
    std::ranges::replace(keywords, '&', ' ');
    ChildProcess program(
        {SERVER_PROGRAM, "grant", "--db", keywords, "--player", std::to_string(player.id), "--yb", "5"});
    EXPECT_EQ(program.wait(), 0);
    // The grant went into the same database, but counts only once the game has fetched it.
    EXPECT_EQ(balanceOf(player), 0);
    player.confirmed("getChargeGold");
    EXPECT_EQ(balanceOf(player), 5);
}

TEST(Version, IsSaidOnAsking) {
    ChildProcess program({SERVER_PROGRAM, "--version"});
    EXPECT_EQ(program.readLine(),
              fmt::format("tovrane-server {}, schema version {}", TVRN_VERSION, latestSchemaVersion()));
    EXPECT_EQ(program.wait(), 0);
}

TEST(Starting, MistakesAreRefused) {
    const TempDir folder;
    struct Case {
        std::string key;
        std::string database;
    };
    // The first two keys are one character shorter and one longer than the key that the Listening
    // test passes, so a near match has to be refused as well.
    for (const Case& entry : {Case{"tovrane-local-pla", folder / "db"}, Case{"tovrane-local-play!", folder / "db"},
                              Case{"", ":memory:"}, Case{"", "dbname=nowhere host=/nonexistent"}}) {
        ChildProcess program(
            {"env", "TOVRANE_SECRET_KEY=" + entry.key, SERVER_PROGRAM, "serve", "--db", entry.database, "--port", "0"});
        // A program that started anyway is killed as the case ends.
        const std::string greeting = program.readLine();
        EXPECT_EQ(greeting, "") << entry.key << " " << entry.database;
        // Waiting for a program that did start would never end, so the status is asked for only
        // when no greeting came.
        if (greeting.empty()) {
            EXPECT_EQ(program.wait(), 1);
        }
    }
    // Not taken for the name of a SQLite file.
    EXPECT_FALSE(std::filesystem::exists("dbname=nowhere host=/nonexistent"));
}

TEST(Listening, BeyondLoopbackIsRefusedWithThePublishedConstant) {
    const TempDir folder;
    ChildProcess program({"env", "TOVRANE_SECRET_KEY=tovrane-local-play", SERVER_PROGRAM, "serve", "--db",
                          folder / "db", "--port", "0", "--listen", "0.0.0.0"});
    // An assertion, since the wait below would hang on a server that had started after all.
    ASSERT_EQ(program.readLine(), "");
    EXPECT_EQ(program.wait(), 1);
}

TEST(Starting, AMalformedDatabaseUrlIsNotQuoted) {
    try {
        // The bracket around the host is never closed, which makes the URL malformed; the message
        // of the failure must leave out the password in it.
        Service service({.database = "postgresql://keeper:hunter2@[::1/game"});
        FAIL() << "the service started";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string_view(error.what()).find("hunter2"), std::string_view::npos) << error.what();
    }
}

}  // namespace
}  // namespace tovrane::server
