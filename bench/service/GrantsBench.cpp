// Measures what a player with very many pending grants, and clients that make the heaviest requests they can, cost
// the other players of the web service, on SQLite and, under scripts/with-postgres, on PostgreSQL too:
// - another player's spend, beside a player who pages through 100,000 grants on 8 connections, against the same
//   beside one who has none; the service's memory; and a page's time at 100,000 pending against at 1,000;
// - 64 players spending beside 3 clients that each make one heavy request after another on 8 connections: how many
//   spends are answered 503, and how long they take, for each kind of heavy request;
// - 4 players spending one spend after another, beside floods of one kind of heavy request from 24 clients on 8
//   connections each, and of first logins from 3: beside the ladder's lists and first logins, their median spend may
//   be at most 4 times that by themselves.
// Takes about two minutes. The exit status is 1 when a target is missed.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

#include "Hosting.h"
#include "base/FileDescriptor.h"
#include "base/Hash.h"
#include "base/Json.h"
#include "base/Signing.h"
#include "base/TempDir.h"
#include "base/Url.h"
#include "model/player/UserData.h"
#include "model/save/Encoding.h"
#include "model/save/PlayerSnapshot.h"
#include "server/store/Connection.h"
#include "server/store/Database.h"

namespace tovrane::server {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr int kPlayers = 400;
/// The largest that an upload may leave, so that the ladder's lists and a player's record are as large as they get.
constexpr std::size_t kRecordBytes = 32 * 1024 - 100;
constexpr std::int64_t kManyGrants = 100'000;
constexpr std::int64_t kFewGrants = 1'000;
constexpr int kConnectionsEach = 8;
constexpr int kSpenders = 64;
constexpr int kHeavyClients = 3;
constexpr int kFloodClients = 24;
constexpr int kHonestSpenders = 4;
/// How much slower the median spend may be beside a flood of one kind of request than by itself.
constexpr double kMostFloodSlowdown = 4;
/// Players 1 to 64 spend; the heavy clients and the players with grants come after them.
constexpr int kFirstHeavy = 301;
constexpr int kVictim = 300;
constexpr auto kCrowdTime = 4s;
constexpr int kSpendsMeasured = 400;
constexpr double kMostSlowdown = 3;
constexpr double kLeastPageRatio = 0.8;

/// In MB, from the lines of /proc/PID/status.
double memoryOf(pid_t pid, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw Failure(fmt::format("no {} for process {}", field, pid));
}

struct Answered {
    /// 0 when the connection failed.
    int status = 0;
    std::string body;
};

/// One kept-alive connection to the service, asking one thing at a time.
class Line {
public:
    explicit Line(const std::string& origin) : port_(std::stoi(origin.substr(origin.rfind(':') + 1))) {}

    Answered get(const std::string& target, const std::string& cookie) { return ask("GET", target, cookie, {}); }
    Answered post(const std::string& target, const std::string& cookie, const std::string& form) {
        return ask("POST", target, cookie, form);
    }

private:
    Answered ask(std::string_view method, const std::string& target, const std::string& cookie,
                 const std::string& form) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!socket_) connect();
            std::string request =
                fmt::format("{} {} HTTP/1.1\r\nHost: bench\r\nCookie: {}\r\n", method, target, cookie);
            if (!form.empty()) {
                request += fmt::format("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n",
                                       form.size());
            }
            request += "\r\n" + form;
            if (send(socket_->get(), request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
                if (auto answered = read()) return *answered;
            }
            // The service may have closed a connection that waited long; a second try goes on a new one.
            socket_.reset();
        }
        return {};
    }

    void connect() {
        socket_.emplace(::socket(AF_INET, SOCK_STREAM, 0));
        const int on = 1;
        setsockopt(socket_->get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const timeval patience{.tv_sec = 30, .tv_usec = 0};
        setsockopt(socket_->get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        require(::connect(socket_->get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
                "cannot connect");
        input_.clear();
    }

    std::optional<Answered> read() {
        std::size_t headerEnd = std::string::npos;
        while ((headerEnd = input_.find("\r\n\r\n")) == std::string::npos) {
            if (!fill()) return std::nullopt;
        }
        const std::string head = input_.substr(0, headerEnd);
        const auto length = head.find("Content-Length: ");
        if (head.size() < 12 || length == std::string::npos) return std::nullopt;
        const std::size_t bodyBytes = std::stoul(head.substr(length + 16));
        while (input_.size() < headerEnd + 4 + bodyBytes) {
            if (!fill()) return std::nullopt;
        }
        Answered answered{std::stoi(head.substr(9, 3)), input_.substr(headerEnd + 4, bodyBytes)};
        input_.erase(0, headerEnd + 4 + bodyBytes);
        if (head.find("Connection: close") != std::string::npos) socket_.reset();
        return answered;
    }

    bool fill() {
        std::array<char, 64 * 1024> chunk{};
        const ssize_t count = ::read(socket_->get(), chunk.data(), chunk.size());
        if (count <= 0) return false;
        input_.append(chunk.data(), count);
        return true;
    }

    int port_;
    std::optional<FileDescriptor> socket_;
    std::string input_;
};

std::string cookieOf(std::int64_t player) {
    return "session=" + tokenOf(player);
}

double secondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

/// The median and the 99th percentile, in ms.
struct Spread {
    double median = 0, p99 = 0, most = 0;

    static Spread of(std::vector<double> seconds) {
        if (seconds.empty()) return {};
        std::ranges::sort(seconds);
        const auto at = [&](double share) { return 1000 * seconds[std::size_t(share * double(seconds.size() - 1))]; };
        return {at(0.5), at(0.99), 1000 * seconds.back()};
    }
};

/// Gives `player` `count` referral grants behind the service's back, as invitations would.
void giveGrants(const std::string& database, std::int64_t player, std::int64_t count) {
    Database opened(database);
    Transaction sql(opened, Access::Write);
    sql.execute(
        fmt::format("INSERT INTO grants (player, kind, gp, yb) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                    "SELECT i + 1 FROM n WHERE i < {}) SELECT {}, 100, 5000, 0 FROM n",
                    count, player));
    sql.commit();
}

/// Pages through a player's grants as the game does, saving the mark before it asks again, on many connections at
/// once, until `stop` or until there are no more. Returns the time of each page.
std::vector<double> pageThrough(const std::string& origin, std::int64_t player, int connections,
                                const std::atomic<bool>& stop) {
    std::atomic<std::int64_t> mark = 0;
    std::atomic<bool> isDone = false;
    std::mutex mutex;
    std::vector<double> times;
    std::vector<std::jthread> lines;
    for (int index = 0; index < connections; ++index) {
        lines.emplace_back([&] {
            Line line(origin);
            while (!stop && !isDone) {
                const auto start = SteadyClock::now();
                const Answered answered = line.get(
                    signedTarget(fmt::format("act=getChargeGold&paid={}&u={}", mark.load(), player)), cookieOf(player));
                const double took = secondsSince(start);
                const Json reply = parseJson(answered.body).value_or(nullptr);
                if (answered.status != 200 || memberOf(reply, "ret") != 1) continue;
                std::int64_t highest = 0;
                for (const Json& grant : reply.at("data")) highest = std::max<std::int64_t>(highest, grant.at("id"));
                std::int64_t seen = mark.load();
                while (highest > seen && !mark.compare_exchange_weak(seen, highest)) {
                }
                if (memberOf(reply, "more") != 1) isDone = true;
                const std::scoped_lock lock(mutex);
                times.push_back(took);
            }
        });
    }
    lines.clear();
    return times;
}

/// `count` spends of one player, one after another, each timed.
std::vector<double> spends(const std::string& origin, std::int64_t player, int count) {
    Line line(origin);
    std::vector<double> times;
    for (int index = 0; index < count; ++index) {
        const auto start = SteadyClock::now();
        const Answered answered =
            line.get(signedTarget(fmt::format("act=costyb&cost=1&u={}", player)), cookieOf(player));
        require(answered.status == 200, fmt::format("a spend was answered {}", answered.status));
        times.push_back(secondsSince(start));
    }
    return times;
}

struct Service {
    std::string name;
    std::string database;
};

/// Another player's spend beside one who pages through `grants` grants.
struct Beside {
    Spread spend;
    Spread page;
    double megabytes = 0;
};

Beside besideGrants(const Service& where, const TempDir& folder, std::int64_t grants, const std::string& tag) {
    const std::string database = where.database.empty() ? populate(folder / fmt::format("{}.db", tag), kPlayers, 1000)
                                                        : populate(where.database + tag, kPlayers, 1000);
    if (grants > 0) giveGrants(database, kVictim, grants);
    const Hosted service(database);
    spends(service.origin, 1, 20);
    std::atomic<bool> stop = false;
    std::vector<double> pages;
    std::jthread victim([&] { pages = pageThrough(service.origin, kVictim, kConnectionsEach, stop); });
    // Beside a player with none, the pages come and go at once: the victim asks again and again, as a game would
    // that is sent nothing.
    const std::vector<double> spent = spends(service.origin, 1, kSpendsMeasured);
    stop = true;
    victim.join();
    return {Spread::of(spent), Spread::of(pages), memoryOf(service.pid, "VmHWM:")};
}

/// A record for a score board with an item in each slot that can be worn, their descriptions as long as the service
/// keeps: the heaviest upload that it stores.
std::string largeSnapshot(std::int64_t player, double score) {
    UserData user;
    user.name = fmt::format("heavy{}", player);
    for (int slot = 0; slot <= static_cast<int>(Slot::Accessory); ++slot) {
        user.equips.push_back(std::make_shared<EquipItem>());
        user.equips.back()->pos = static_cast<Slot>(slot);
        user.equips.back()->damage = 12.5 + slot;
    }
    const auto withDescriptions = [&](std::size_t length) {
        for (const ItemPtr& item : user.equips) item->desc = std::string(length, 'x');
        return serialize(PlayerSnapshot::forScoreBoard(player, user, user.equips, score)).dump();
    };
    const std::size_t bare = withDescriptions(0).size();
    return withDescriptions((kRecordBytes - bare) / user.equips.size());
}

/// One heavy request of `client`, the `turn`th of its connection `line`.
using Heavy = std::function<Answered(Line& line, std::int64_t client, int connection, int turn)>;

struct Crowded {
    Spread spend;
    int spends = 0;
    int unavailable = 0;
    int heavy = 0;
    int heavyRefused = 0;
    Spread heavyTime;
};

Crowded besideHeavy(const std::string& origin, const Heavy& heavy, int clients = kHeavyClients,
                    int spenders = kSpenders) {
    std::atomic<bool> stop = false;
    std::mutex mutex;
    Crowded crowded;
    std::vector<double> spent, heavyTimes;
    {
        std::vector<std::jthread> threads;
        for (int client = 0; heavy && client < clients; ++client) {
            for (int connection = 0; connection < kConnectionsEach; ++connection) {
                threads.emplace_back([&, client, connection] {
                    Line line(origin);
                    for (int turn = 0; !stop; ++turn) {
                        const auto start = SteadyClock::now();
                        const Answered answered = heavy(line, kFirstHeavy + client, connection, turn);
                        const double took = secondsSince(start);
                        const std::scoped_lock lock(mutex);
                        heavyTimes.push_back(took);
                        // A confirmation may carry nothing else.
                        const bool isConfirmed =
                            answered.body.starts_with(R"({"ret":1,)") || answered.body.starts_with(R"({"ret":1})");
                        if (!isConfirmed) ++crowded.heavyRefused;
                    }
                });
            }
        }
        // The heavy clients fill their queues first.
        std::this_thread::sleep_for(200ms);
        for (int spender = 1; spender <= spenders; ++spender) {
            threads.emplace_back([&, spender] {
                Line line(origin);
                while (!stop) {
                    const auto start = SteadyClock::now();
                    const Answered answered =
                        line.get(signedTarget(fmt::format("act=costyb&cost=1&u={}", spender)), cookieOf(spender));
                    const double took = secondsSince(start);
                    const std::scoped_lock lock(mutex);
                    spent.push_back(took);
                    if (answered.status == 503) ++crowded.unavailable;
                }
            });
        }
        std::this_thread::sleep_for(kCrowdTime);
        stop = true;
    }
    crowded.spend = Spread::of(spent);
    crowded.spends = static_cast<int>(spent.size());
    crowded.heavy = static_cast<int>(heavyTimes.size());
    crowded.heavyTime = Spread::of(heavyTimes);
    return crowded;
}

bool measureOne(const Service& where, const TempDir& folder) {
    bool isMet = true;
    fmt::print("--- {}\n", where.name);
    const Beside none = besideGrants(where, folder, 0, "none");
    const Beside many = besideGrants(where, folder, kManyGrants, "many");
    const Beside few = besideGrants(where, folder, kFewGrants, "few");
    const bool isSpendMet =
        many.spend.median <= kMostSlowdown * none.spend.median && many.spend.p99 <= kMostSlowdown * none.spend.p99;
    isMet &= isSpendMet;
    fmt::print("a spend beside a player paging through none   median {:.2f} ms, p99 {:.2f} ms\n", none.spend.median,
               none.spend.p99);
    fmt::print("a spend beside one paging through 100,000     median {:.2f} ms, p99 {:.2f} ms   within {}x: {}\n",
               many.spend.median, many.spend.p99, kMostSlowdown, isSpendMet ? "met" : "MISSED");
    const double pageRatio = few.page.median / many.page.median;
    isMet &= pageRatio >= kLeastPageRatio;
    fmt::print(
        "a page at 100,000 pending; at 1,000            median {:.2f} ms; {:.2f} ms   ratio {:.2f} (at least "
        "{}: {})\n",
        many.page.median, few.page.median, pageRatio, kLeastPageRatio, pageRatio >= kLeastPageRatio ? "met" : "MISSED");
    fmt::print("the service's memory at most, beside none; beside 100,000   {:.0f} MB; {:.0f} MB\n", none.megabytes,
               many.megabytes);
    std::fflush(stdout);

    const std::string database = where.database.empty() ? populate(folder / "crowd.db", kPlayers, kRecordBytes)
                                                        : populate(where.database + "crowd", kPlayers, kRecordBytes);
    for (int client = 0; client < kHeavyClients; ++client) giveGrants(database, kFirstHeavy + client, kManyGrants);
    const Hosted service(database);
    const Heavy ladderLists = [&](Line& line, std::int64_t client, int, int) {
        return line.get(signedTarget(fmt::format("act=getLadderRank&u={}", client)), cookieOf(client));
    };
    const Heavy firstLogins = [&](Line& line, std::int64_t client, int connection, int turn) {
        return line.get(
            signedTarget(fmt::format("act=login&pt=0&u=crowd{}x{}x{}x{}", client, connection, turn, randomToken(4))),
            "");
    };
    // Each beats the best before it, so that each is stored.
    std::atomic<std::int64_t> nextScore = 1;
    const Heavy scoreUploads = [&](Line& line, std::int64_t client, int, int) {
        const std::string info = largeSnapshot(client, static_cast<double>(nextScore++));
        const std::string key = getSecretKey(fmt::format("act=setRankUInfo1&info={}&r=chaos1&u={}", info, client));
        return line.post(fmt::format("/cp.php?act=setRankUInfo1&r=chaos1&u={}&key={}", client, key), cookieOf(client),
                         "info=" + percentEncode(info));
    };
    const std::vector<std::pair<std::string, Heavy>> heavies = {
        {"grants, a page asked for again and again",
         [&](Line& line, std::int64_t client, int, int) {
             return line.get(signedTarget(fmt::format("act=getChargeGold&paid=0&u={}", client)), cookieOf(client));
         }},
        {"ladder lists", ladderLists},
        {"another player's record",
         [&](Line& line, std::int64_t client, int, int turn) {
             const int other = 1 + turn % kPlayers;
             return line.get(signedTarget(fmt::format("act=getRankUserInfo1&r=chaos0&u={}", other)), cookieOf(client));
         }},
        {"board reads",
         [&](Line& line, std::int64_t client, int, int) {
             return line.get(signedTarget(fmt::format("act=getRankByType1&r=chaos0&u={}", client)), cookieOf(client));
         }},
        {"first logins", firstLogins},
        {"score uploads", scoreUploads},
    };
    const Crowded alone = besideHeavy(service.origin, nullptr);
    fmt::print(
        "64 spenders by themselves {:<53} {:>6} spends, median {:.1f} ms, p99 {:.1f} ms, at most {:.0f} ms, 503: "
        "{}\n",
        "", alone.spends, alone.spend.median, alone.spend.p99, alone.spend.most, alone.unavailable);
    for (const auto& [work, heavy] : heavies) {
        const Crowded crowded = besideHeavy(service.origin, heavy);
        const bool isAnswered = crowded.unavailable == 0;
        isMet &= isAnswered;
        fmt::print(
            "64 spenders beside 3x8 connections of {:<40} {:>6} spends, median {:.1f} ms, p99 {:.1f} ms, at "
            "most {:.0f} ms, 503: {} ({}); theirs {} at {:.1f} ms, {} refused\n",
            work, crowded.spends, crowded.spend.median, crowded.spend.p99, crowded.spend.most, crowded.unavailable,
            isAnswered ? "met" : "MISSED", crowded.heavy, crowded.heavyTime.median, crowded.heavyRefused);
        std::fflush(stdout);
    }

    const Crowded honest = besideHeavy(service.origin, nullptr, 0, kHonestSpenders);
    fmt::print("{} spenders by themselves {:<54} {:>6} spends, median {:.2f} ms, p99 {:.2f} ms, at most {:.0f} ms\n",
               kHonestSpenders, "", honest.spends, honest.spend.median, honest.spend.p99, honest.spend.most);
    struct Flood {
        int clients;
        std::string work;
        Heavy heavy;
    };
    const Flood floods[] = {{kFloodClients, "ladder lists", ladderLists},
                            {kFloodClients, "first logins", firstLogins},
                            {kHeavyClients, "first logins", firstLogins},
                            {kFloodClients, "score uploads", scoreUploads}};
    for (const auto& [clients, work, heavy] : floods) {
        const Crowded crowded = besideHeavy(service.origin, heavy, clients, kHonestSpenders);
        const double slowdown = crowded.spend.median / honest.spend.median;
        const bool isWithin = crowded.unavailable == 0 && slowdown <= kMostFloodSlowdown;
        isMet &= isWithin;
        fmt::print(
            "{} spenders beside {:>2}x8 connections of {:<37} {:>6} spends, median {:.2f} ms, p99 {:.2f} ms, at most "
            "{:.0f} ms, 503: {}; theirs {} at {:.1f} ms, {} refused; the median {:.1f} times that by themselves (at "
            "most {}: {})\n",
            kHonestSpenders, clients, work, crowded.spends, crowded.spend.median, crowded.spend.p99, crowded.spend.most,
            crowded.unavailable, crowded.heavy, crowded.heavyTime.median, crowded.heavyRefused, slowdown,
            kMostFloodSlowdown, isWithin ? "met" : "MISSED");
        std::fflush(stdout);
    }
    fmt::print("the service's memory at most in the crowd      {:.0f} MB\n", memoryOf(service.pid, "VmHWM:"));
    return isMet;
}

bool measureAll() {
    allowManyConnections();
    const TempDir folder;
    bool isMet = measureOne({"SQLite", ""}, folder);
    if (const char* postgres = std::getenv("TOVRANE_TEST_POSTGRES")) {
        // Each measurement on a database of its own, named after it.
        constexpr std::string_view kTags[] = {"none", "many", "few", "crowd"};
        for (const std::string_view tag : kTags)
            Connection(postgres).execute(fmt::format("CREATE DATABASE grants_bench_{}", tag));
        isMet &= measureOne({"PostgreSQL", std::string(postgres) + "&dbname=grants_bench_"}, folder);
        for (const std::string_view tag : kTags) {
            Connection(postgres).execute(fmt::format("DROP DATABASE grants_bench_{} WITH (FORCE)", tag));
        }
    } else {
        fmt::print("--- PostgreSQL: run under scripts/with-postgres to measure it too\n");
    }
    return isMet;
}

}  // namespace
}  // namespace tovrane::server

int main() {
    return tovrane::server::runMeasurements(tovrane::server::measureAll);
}
