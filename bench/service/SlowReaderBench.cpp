// Measures what clients that ask and never read cost the web service: its resident memory while 2,000 connections
// each ask for the largest ladder lists, and meanwhile how long a player's spend takes. Takes about 20 seconds.
// `slow_reader_bench [PROGRAM]` measures another build of tovrane-server. The exit status is 1 when a target is missed.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <list>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>

#include "Hosting.h"
#include "base/FileDescriptor.h"
#include "base/TempDir.h"

namespace tovrane::server {
namespace {

using namespace std::chrono_literals;

constexpr int kReaders = 2000;
/// Each asks for as many lists at once as this, and reads none of them.
constexpr int kRequestsEach = 4;
/// The largest that an upload may leave, so that each list of eight entries is as large as a list can be.
constexpr std::size_t kRecordBytes = 32 * 1024 - 100;
/// Seated players from here down have only players among their opponents.
constexpr int kFirstReader = 1001;
constexpr int kPlayers = kFirstReader + kReaders;
constexpr int kSpender = kPlayers;
constexpr auto kWatchTime = 10s;
constexpr auto kSpendInterval = 100ms;
constexpr double kMostMegabytes = 256;
constexpr double kSlowestSpend = 1;  // second

/// In MB, from the lines of /proc/PID/status.
double memoryOf(pid_t pid, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw Failure(fmt::format("no {} for process {}", field, pid));
}

/// Connects a new socket to the service and sends `bytes`.
void connectAndSend(const FileDescriptor& socket, const std::string& origin, std::string_view bytes) {
    // A small window keeps the system from taking much of an answer off the service's hands.
    const int window = 4096;
    setsockopt(socket.get(), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(std::stoi(origin.substr(origin.rfind(':') + 1))),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    require(connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "cannot connect");
    require(send(socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "cannot send");
}

std::string request(const std::string& query, std::int64_t player, bool isLast) {
    return fmt::format("GET {} HTTP/1.1\r\nCookie: session={}\r\n{}\r\n", signedTarget(query), tokenOf(player),
                       isLast ? "Connection: close\r\n" : "");
}

/// Seconds from asking to the whole answer.
double spend(const std::string& origin) {
    const auto start = std::chrono::steady_clock::now();
    const FileDescriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
    connectAndSend(socket, origin, request(fmt::format("act=costyb&cost=1&u={}", kSpender), kSpender, true));
    std::string answer;
    std::array<char, 4096> chunk{};
    for (ssize_t count = 0; (count = read(socket.get(), chunk.data(), chunk.size())) > 0;)
        answer.append(chunk.data(), count);
    require(answer.find(R"({"ret":1,)") != std::string::npos, "a spend was refused: " + answer.substr(0, 200));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool hasHungUp(const FileDescriptor& socket) {
    pollfd watched{.fd = socket.get(), .events = POLLRDHUP};
    return poll(&watched, 1, 0) == 1 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool measure(const std::string& program) {
    allowManyConnections();
    const TempDir folder;
    const Hosted service(populate(folder / "ladder.db", kPlayers, kRecordBytes), program);
    spend(service.origin);
    const double idle = memoryOf(service.pid, "VmRSS:");

    std::list<FileDescriptor> readers;
    for (int player = kFirstReader; player < kFirstReader + kReaders; ++player) {
        std::string asked;
        for (int index = 0; index < kRequestsEach; ++index)
            asked += request(fmt::format("act=getLadderRank&u={}", player), player, false);
        connectAndSend(readers.emplace_back(::socket(AF_INET, SOCK_STREAM, 0)), service.origin, asked);
    }
    // The first comes while the database is making their lists, one after another.
    const double first = spend(service.origin);
    std::vector<double> spends;
    for (const auto end = std::chrono::steady_clock::now() + kWatchTime; std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(kSpendInterval);
        spends.push_back(spend(service.origin));
    }
    const double most = memoryOf(service.pid, "VmHWM:");
    const auto hungUp = std::ranges::count_if(readers, hasHungUp);
    std::ranges::sort(spends);

    const bool isMemoryMet = most < kMostMegabytes;
    const bool isSpendMet = spends.back() < kSlowestSpend;
    fmt::print("resident memory before the readers    {:>6.0f} MB\n", idle);
    fmt::print("resident memory at most               {:>6.0f} MB   under {:.0f} MB: {}\n", most, kMostMegabytes,
               isMemoryMet ? "met" : "MISSED");
    fmt::print("the first spend, behind their lists   {:>6.3f} s\n", first);
    fmt::print("{} spends after it                    median {:.3f} s, at most {:.3f} s   within {:.0f} s: {}\n",
               spends.size(), spends[spends.size() / 2], spends.back(), kSlowestSpend, isSpendMet ? "met" : "MISSED");
    fmt::print("readers hung up on                    {:>6} of {}\n", hungUp, kReaders);
    return isMemoryMet && isSpendMet;
}

}  // namespace
}  // namespace tovrane::server

int main(int argc, char** argv) {
    const std::string program = argc > 1 ? argv[1] : SERVER_PROGRAM;
    return tovrane::server::runMeasurements([&] { return tovrane::server::measure(program); });
}
