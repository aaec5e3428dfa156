/*
 * Stands between a PostgreSQL client and its server so that a test can cut, mute or stall a
 * session at a chosen message. One thread accepts TCP connections and gives each a thread of its
 * own, which polls both sockets and copies between them. Client bytes are first cut into protocol
 * messages, since a COMMIT must be recognised before it is passed on; server bytes go through
 * unparsed until an answer is withheld. The threads share the pending fault, an atomic, and the
 * slowness, under a mutex. They look at the stop flag between short polls, so that the destructor
 * can join them.
 */
#include "server/PostgresProxy.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include "base/Failure.h"

namespace tovrane::server {
namespace {

/// How often a blocked thread looks whether the proxy is going.
constexpr std::chrono::milliseconds kPoll{50};
constexpr int kPollMilliseconds = kPoll.count();

// For the last parameter `find` gives npos, and `substr` cuts the huge count down to what is left
// of the URL.
std::string parameterOf(const std::string& url, const std::string& name) {
    const std::size_t start = url.find(name + "=");
    require(start != std::string::npos, "the URL has no " + name);
    const std::size_t value = start + name.size() + 1;
    return url.substr(value, url.find('&', value) - value);
}

// The caller makes sure that four bytes stand at `offset`; `next` does so by checking the header's
// size first.
std::uint32_t bigEndianAt(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return ntohl(value);
}

/// Cuts whole messages off the front of a stream: a type byte and a length that counts itself, but no type for the
/// first message of a client.
class Messages {
public:
    explicit Messages(bool isTyped) : isTyped_(isTyped) {}

    void append(const char* bytes, std::size_t count) { buffer_.append(bytes, count); }

    /// The type (0 for the untyped) and the body of the next whole message, and the message as it came.
    std::optional<std::pair<char, std::string>> next(std::string& whole) {
        const std::size_t header = isTyped_ ? 5 : 4;
        if (buffer_.size() < header) return std::nullopt;
        // The length leaves out the type byte, which is added here. A query "COMMIT" has a body of
        // 7 bytes with its zero, so its length says 11 and the whole message takes 12.
        const std::size_t size = (isTyped_ ? 1 : 0) + bigEndianAt(buffer_, isTyped_ ? 1 : 0);
        if (buffer_.size() < size) return std::nullopt;
        whole = buffer_.substr(0, size);
        buffer_.erase(0, size);
        const char type = isTyped_ ? whole[0] : '\0';
        // Only a stream's first message can lack a type, so one switch is enough.
        isTyped_ = true;
        return std::pair{type, whole.substr(header)};
    }

private:
    bool isTyped_;
    std::string buffer_;
};

/// The zero-ended text at `offset`, which moves past it.
std::string textAt(const std::string& body, std::size_t& offset) {
    const std::string text = body.substr(offset, body.find('\0', offset) - offset);
    offset += text.size() + 1;
    return text;
}

// Compares what is left without spaces, semicolons and line feeds, in capitals: "commit;" counts,
// "COMMIT; SELECT 1" does not.
bool isCommit(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == ';' || c == '\n'; });
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text == "COMMIT";
}

// Loops because `send` may take only part of the bytes. MSG_NOSIGNAL makes a closed peer an error
// here instead of a SIGPIPE that would end the whole test program.
bool sendAll(int socket, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t count = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) return false;
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace

PostgresProxy::PostgresProxy(const std::string& serverUrl)
    : socketPath_(fmt::format("{}/.s.PGSQL.{}", parameterOf(serverUrl, "host"), parameterOf(serverUrl, "port"))),
      user_(parameterOf(serverUrl, "user")),
      listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system choose a free one, which `getsockname` then reads back into
    // `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    require(bind(listener_.get(), reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
                listen(listener_.get(), SOMAXCONN) == 0 &&
                getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &size) == 0,
            "the proxy cannot listen");
    port_ = ntohs(address.sin_port);
    // Started last, as the thread uses the listener at once.
    acceptor_ = std::jthread([this] { accept(); });
}

PostgresProxy::~PostgresProxy() {
    stopping_ = true;
    // The acceptor has to end first, so that no relay is added while the list is cleared. Clearing
    // joins each relay's thread; holding the lock meanwhile is no deadlock, because a relay never
    // takes this mutex.
    acceptor_.join();
    const std::scoped_lock lock(relaysMutex_);
    relays_.clear();
}

std::string PostgresProxy::url(const std::string& database) const {
    // Neither encryption would let the proxy read the messages.
    return fmt::format("postgresql://{}@127.0.0.1:{}/{}?sslmode=disable&gssencmode=disable", user_, port_, database);
}

void PostgresProxy::accept() {
    while (!stopping_) {
        pollfd waiting{.fd = listener_.get(), .events = POLLIN};
        if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
        const int client = ::accept(listener_.get(), nullptr, nullptr);
        if (client < 0) continue;
        Slowness slowness;
        {
            const std::scoped_lock lock(slownessMutex_);
            // The session gets its own copy, so later changes to the shared settings leave it as
            // it began.
            slowness = slowness_;
        }
        const std::scoped_lock lock(relaysMutex_);
        relays_.emplace_back([this, client, slowness = std::move(slowness)] { relay(client, slowness); });
    }
}

void PostgresProxy::slowSessionsUntilOneStalls(std::chrono::milliseconds connecting, std::string stallingAt) {
    const std::scoped_lock lock(slownessMutex_);
    slowness_ = {connecting, std::move(stallingAt)};
}

void PostgresProxy::relay(int clientSocket, const Slowness& slowness) {
    const FileDescriptor client(clientSocket);
    // Sleeps in slices so that a stop is noticed in between: 120 ms become 50, 50 and 20.
    for (auto wait = slowness.connecting; wait.count() > 0 && !stopping_; wait -= kPoll) {
        std::this_thread::sleep_for(std::min(wait, kPoll));
    }
    const FileDescriptor server(socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{.sun_family = AF_UNIX};
    std::strncpy(address.sun_path, socketPath_.c_str(), sizeof address.sun_path - 1);
    if (connect(server.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return;

    Messages fromClient(false);
    Messages fromServer(true);
    // Text by statement name, and statement name by portal name. The empty name is a key like any
    // other, for the unnamed ones.
    std::map<std::string, std::string> statements;
    std::map<std::string, std::string> portals;
    bool isDroppingAnswer = false;
    bool isStalled = false;
    std::array<char, 65536> bytes{};
    while (!stopping_) {
        std::array<pollfd, 2> waiting{{{.fd = client.get(), .events = POLLIN}, {.fd = server.get(), .events = POLLIN}}};
        if (poll(waiting.data(), waiting.size(), kPollMilliseconds) <= 0) continue;

        if (waiting[0].revents) {
            const ssize_t count = recv(client.get(), bytes.data(), bytes.size(), 0);
            if (count <= 0) return;
            fromClient.append(bytes.data(), static_cast<std::size_t>(count));
            std::string whole;
            // One read may bring several messages or only a part of one; a part stays in
            // `fromClient` until the rest arrives.
            while (const auto message = fromClient.next(whole)) {
                const auto& [type, body] = *message;
                std::size_t offset = 0;
                bool commits = false;
                std::string text;
                if (type == 'Q') {
                    text = textAt(body, offset);
                    commits = isCommit(text);
                } else if (type == 'P') {
                    std::string name = textAt(body, offset);
                    text = statements[name] = textAt(body, offset);
                } else if (type == 'B') {
                    std::string portal = textAt(body, offset);
                    portals[portal] = textAt(body, offset);
                } else if (type == 'E') {
                    // An Execute names just a portal, so the text is found in two steps: Parse
                    // stored "s1" as COMMIT, Bind tied portal "" to "s1", and Execute of "" leads
                    // back to COMMIT. An unknown name yields an empty text, which is no commit.
                    commits = isCommit(statements[portals[textAt(body, offset)]]);
                }
                const std::string& stallingAt = slowness.stallingAt;
                if (!isStalled && !stallingAt.empty() && text.find(stallingAt) != std::string::npos) {
                    isStalled = true;
                    const std::scoped_lock lock(slownessMutex_);
                    // Sessions accepted from now on are neither delayed nor stalled; those already
                    // open keep their copies.
                    slowness_ = {};
                }
                // The messages are still read, but go nowhere, so the client sees an open
                // connection that stays silent. Standing before the fault's exchange, this also
                // keeps a stalled COMMIT from using the fault up.
                if (isStalled) continue;
                if (commits) {
                    // Taking and clearing in one atomic step gives the fault to a single session,
                    // even when two commit at once.
                    Fault fault = fault_.exchange(Fault::None);
                    if (fault == Fault::CutBeforeCommit) return;
                    isDroppingAnswer = isDroppingAnswer || fault == Fault::DropCommitAnswer;
                }
                // Goes on while an answer is being dropped, since the server reports itself ready
                // after an Execute only once it has the Sync that follows.
                if (!sendAll(server.get(), whole)) return;
            }
        }
        if (waiting[1].revents) {
            const ssize_t count = recv(server.get(), bytes.data(), bytes.size(), 0);
            if (count <= 0) return;
            if (!isDroppingAnswer) {
                if (!sendAll(client.get(), std::string(bytes.data(), static_cast<std::size_t>(count)))) return;
                continue;
            }
            // Once the server is ready for more, the commit has been made.
            fromServer.append(bytes.data(), static_cast<std::size_t>(count));
            std::string whole;
            while (const auto message = fromServer.next(whole)) {
                if (message->first == 'Z') return;
            }
        }
    }
}

}  // namespace tovrane::server
