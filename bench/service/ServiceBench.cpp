// Measures the web service, each figure beside its floor. Takes about a minute; needs wrk and nginx.
// The exit status is 1 when a target is missed.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

#include <fmt/core.h>
#include <sqlite3.h>

#include "Hosting.h"
#include "base/Clock.h"
#include "base/Hash.h"
#include "base/TempDir.h"
#include "server/Gateway.h"
#include "server/store/Accounts.h"
#include "server/store/Answers.h"
#include "server/store/Database.h"

namespace tovrane::server {
namespace {

using namespace std::chrono_literals;

/// Each figure is the median of this many measurements, taken in turn with those of its floor.
constexpr int kRounds = 3;
constexpr auto kLoadTime = 2s;
constexpr auto kReadTime = 500ms;
constexpr std::size_t kRecordBytes = 1000;

/// Gives operations a second.
using Measurement = std::function<double()>;

/// Prints one line of the report, and says whether the figure is at least `target` times its floor.
bool compare(std::string_view work, const Measurement& measure, std::string_view floorName, const Measurement& floor,
             double target) {
    std::array<double, kRounds> figures{}, floors{};
    for (int round = 0; round < kRounds; ++round) {
        figures[round] = measure();
        floors[round] = floor();
    }
    std::ranges::sort(figures);
    std::ranges::sort(floors);
    const double ratio = figures[kRounds / 2] / floors[kRounds / 2];
    const bool isMet = ratio >= target;
    fmt::print("{:<46}{:>8.0f}/s   {:<20}{:>8.0f}/s   ratio {:.2f} (at least {}: {})\n", work, figures[kRounds / 2],
               floorName, floors[kRounds / 2], ratio, target, isMet ? "met" : "MISSED");
    std::fflush(stdout);
    return isMet;
}

double rateOf(std::chrono::duration<double> time, const std::function<void()>& operation) {
    const auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double> elapsed{};
    double count = 0;
    for (; elapsed < time; elapsed = std::chrono::steady_clock::now() - start, ++count) operation();
    return count / elapsed.count();
}

/// `connections` clients asking `query` over HTTP as fast as they are answered, each request for the next of `players`
/// players (1, 2, ...), whose id stands for `{}` in the query.
Measurement load(const std::string& origin, const std::string& query, int connections, int players = 1) {
    return [=] {
        const TempDir folder;
        // Each of wrk's threads takes the players in turn: one player's requests would only queue for its account.
        std::ofstream script(folder / "players.lua");
        script << "local targets = {\n";
        for (int player = 1; player <= players; ++player) {
            script << fmt::format("  {{'{}', 'session={}'}},\n", signedTarget(fmt::format(fmt::runtime(query), player)),
                                  tokenOf(player));
        }
        script << "}\nlocal turn = 0\n"
                  "request = function()\n"
                  "  turn = turn % #targets + 1\n"
                  "  return wrk.format('GET', targets[turn][1], {Cookie = targets[turn][2]})\n"
                  "end\n";
        script.close();
        ChildProcess wrk({"wrk", "-t", std::to_string(std::min(connections, 2)), "-c", std::to_string(connections),
                          "-d", std::to_string(kLoadTime.count()), "-s", (folder / "players.lua").string(), origin});
        for (std::string line; !(line = wrk.readLine()).empty();) {
            require(line.find("Non-2xx") == std::string::npos && line.find("Socket errors") == std::string::npos, line);
            if (line.starts_with("Requests/sec:")) return std::stod(line.substr(line.find(':') + 1));
        }
        throw Failure("wrk gave no figure");
    };
}

/// nginx with as many workers as the service has network threads, giving one fixed reply.
class Nginx {
public:
    explicit Nginx(const TempDir& folder) : origin_(Hosted(folder / "port.db").origin) {
        // It cannot choose a port, so it takes over the one that the system gave to a service just stopped.
        std::ofstream(folder / "nginx.conf") << fmt::format(
            R"(daemon off; worker_processes auto; pid nginx.pid; events {{ worker_connections 4096; }}
               http {{ access_log off; keepalive_requests 100000000; default_type application/json;
                       client_body_temp_path .; proxy_temp_path .; fastcgi_temp_path .; uwsgi_temp_path .; scgi_temp_path .;
                       server {{ listen {} backlog=4096 reuseport; return 200 '{{"ret":1,"time":1800000000}}'; }} }})",
            origin_.substr(origin_.rfind('/') + 1));
        process_.emplace(
            std::vector<std::string>{"/usr/sbin/nginx", "-p", folder.path(), "-c", "nginx.conf", "-e", "stderr"});
    }
    /// A kill would leave its workers running.
    ~Nginx() { process_->stop(SIGTERM); }

    const std::string& origin() const { return origin_; }

private:
    std::string origin_;
    std::optional<ChildProcess> process_;
};

/// One prepared update after another, each its own synced transaction.
double bareTransactions(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    sqlite3_open(file.c_str(), &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    sqlite3_exec(opened,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                 "CREATE TABLE IF NOT EXISTS purse AS SELECT 1000000000 AS yb",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(opened, "UPDATE purse SET yb = yb - 1", -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> update(prepared, sqlite3_finalize);
    return rateOf(kLoadTime, [&] { require(sqlite3_step(prepared) == SQLITE_DONE, "the bare update failed"); });
}

/// Without HTTP, whose fixed cost would hide a difference. The readers' opponents are players in either database.
Measurement reads(Gateway& gateway, const std::string& action) {
    constexpr int kFirstReader = 801;
    constexpr int kReaders = 200;
    return [&gateway, action] {
        int turn = 0;
        const auto read = [&] {
            const int player = kFirstReader + turn++ % kReaders;
            const Answer answer = gateway.answer({.target = signedTarget(fmt::format("act={}&u={}", action, player)),
                                                  .cookies = "session=" + tokenOf(player)});
            require(std::get<DeferredResponse>(answer)().body.starts_with(R"({"ret":1,)"), "a read was refused");
        };
        // A player's first ladder list of the day is also a write.
        while (turn < kReaders) read();
        return rateOf(kReadTime, read);
    };
}

/// Charges `players` players in turn, each request with an id of its own or with none, without HTTP.
Measurement charges(Gateway& gateway, bool withIds, int players = 1) {
    // Ids are never used twice, also across rounds: a repeat would be answered without a charge.
    return [&gateway, withIds, players, turn = 0]() mutable {
        return rateOf(kReadTime, [&] {
            const int player = 1 + turn++ % players;
            const std::string query = withIds ? fmt::format("act=costyb&cost=1&rid={:016x}&u={}", turn, player)
                                              : fmt::format("act=costyb&cost=1&u={}", player);
            const Answer answer =
                gateway.answer({.target = signedTarget(query), .cookies = "session=" + tokenOf(player)});
            require(std::get<DeferredResponse>(answer)().body.starts_with(R"({"ret":1,)"), "a charge was refused");
        });
    };
}

/// A certification of one player and a spend of another, each with an id of its own, as a pair: the spend waits for
/// the writer that the certification held.
Measurement confirmations(Gateway& gateway) {
    return [&gateway, turn = 0]() mutable {
        return rateOf(kReadTime, [&] {
            ++turn;
            for (const std::string& query : {fmt::format("act=cert&rid=c{:016x}&u=1", turn),
                                             fmt::format("act=costyb&cost=1&rid=s{:016x}&u=2", turn)}) {
                const int player = query.ends_with("u=1") ? 1 : 2;
                const Answer answer =
                    gateway.answer({.target = signedTarget(query), .cookies = "session=" + tokenOf(player)});
                require(std::get<DeferredResponse>(answer)().body.starts_with(R"({"ret":1,)"), "a request was refused");
            }
        });
    };
}

/// One more than `kAnswersKeptInRow` answers kept by each of `players` players, of whom the first two are the measured
/// ones, given over a window that ended 100 s ago, so that the older half moved beside the rows and some of them have
/// expired. No sweep comes: the gateway has none.
std::string withKeptAnswers(std::string file, std::int64_t players) {
    constexpr UnixTime kEndedAgo = 100;
    const UnixTime now = SystemClock().now();
    Database database(file);
    Transaction sql(database, Access::Write);
    for (std::int64_t player = 3; player <= players; ++player) {
        Account account = lockAccountById(sql, player).value();
        const Account loaded = account;
        for (std::int64_t answer = 0; answer <= kAnswersKeptInRow; ++answer) {
            keepAnswer(sql, account,
                       {player, fmt::format("{:016x}", answer), "costyb", sha256Hex(std::to_string(answer))},
                       now - kEndedAgo - kAnswerKeptFor + answer * kAnswerKeptFor / kAnswersKeptInRow,
                       R"({"ret":1,"data":{"cost":1}})");
        }
        saveAccount(sql, loaded, account);
    }
    sql.commit();
    return file;
}

/// `count` answers beside the rows of the first 1,000 players, all given more than 10 minutes ago, as a flood of
/// requests with ids leaves them.
std::string withMovedAnswers(std::string file, std::int64_t count) {
    Database database(file);
    Transaction sql(database, Access::Write);
    sql.execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO answers (player, request, action, digest, answered_at, body) SELECT i % 1000 + 1, "
        "printf('%016x', i), 'costyb', hex(randomblob(32)), ? - 2 * ? + i * ? / ?, '{\"ret\":1,\"data\":{\"cost\":1}}' "
        "FROM n",
        count, SystemClock().now(), kAnswerKeptFor, kAnswerKeptFor, count);
    sql.commit();
    return file;
}

/// Answers forgotten a second by the sweep's transactions, one after another, as the service runs them but for the
/// pauses between them.
Measurement sweeps(Gateway& gateway) {
    return [&gateway] {
        constexpr std::int64_t kAtOnce = 100;
        const auto start = std::chrono::steady_clock::now();
        std::chrono::duration<double> elapsed{};
        double forgotten = 0;
        for (; elapsed < kReadTime; elapsed = std::chrono::steady_clock::now() - start) {
            const std::int64_t some = gateway.forgetExpiredAnswers(kAtOnce);
            require(some == kAtOnce, "the sweep ran out of answers to forget");
            forgotten += static_cast<double>(some);
        }
        return forgotten / elapsed.count();
    };
}

bool measureAll() {
    allowManyConnections();
    const TempDir folder;
    const std::string small = populate(folder / "small.db", 1'000, kRecordBytes);
    const Hosted service(small);
    const Nginx nginx(folder);
    bool isMet = true;
    for (const int connections : {64, 1000}) {
        isMet &= compare(fmt::format("syncTime, {} connections", connections),
                         load(service.origin, "act=syncTime", connections), "nginx",
                         load(nginx.origin(), "act=syncTime", connections), 0.9);
    }
    isMet &= compare(
        "costyb, 64 players", load(service.origin, "act=costyb&cost=1&u={}", 64, 64), "bare SQLite",
        [&] { return bareTransactions(folder / "bare.db"); }, 0.6);

    const SystemClock clock;
    Gateway few(small, clock, {});
    // Players who each send a few requests with ids in ten minutes, as games do, and one player who sends nothing
    // else: most of whose answers move beside the row, which is what a flood costs.
    isMet &= compare("costyb with request ids, 1,000 players", charges(few, true, 1'000), "without",
                     charges(few, false, 1'000), 0.9);
    isMet &=
        compare("costyb with request ids, one player's flood", charges(few, true), "without", charges(few, false), 0.8);
    // The fastest that one player can send requests with ids, each leaving an answer that moves beside the row in
    // time, against the sweep, which pauses as long as it works and so must forget twice as fast.
    Gateway flooded(withMovedAnswers(populate(folder / "flooded.db", 1'000, kRecordBytes), 1'000'000), clock, {});
    isMet &= compare("sweep of moved answers, 1,000,000 expired", sweeps(flooded), "costyb with request ids",
                     charges(few, true), 2);
    constexpr std::int64_t kKeepers = 200'000 / (kAnswersKeptInRow + 1);
    Gateway kept(withKeptAnswers(populate(folder / "kept.db", kKeepers, kRecordBytes), kKeepers), clock, {});
    Gateway none(populate(folder / "none.db", kKeepers, kRecordBytes), clock, {});
    isMet &=
        compare("cert and a spend, 200,000 answers kept", confirmations(kept), "with none", confirmations(none), 0.9);
    Gateway many(populate(folder / "large.db", 100'000, kRecordBytes), clock, {});
    for (const auto& [work, action] :
         {std::pair{"board read", "getRankByType1&r=chaos0"}, {"ladder read", "getLadderRank"}}) {
        isMet &= compare(fmt::format("{}, 100,000 players", work), reads(many, action), "with 1,000 players",
                         reads(few, action), 0.5);
    }
    return isMet;
}

}  // namespace
}  // namespace tovrane::server

int main() {
    return tovrane::server::runMeasurements(tovrane::server::measureAll);
}
