/*
 * Talks to an HttpServer over plain loopback sockets, so that each test decides the exact bytes
 * sent and when an answer is read. Handlers either answer at once or return a DeferredResponse
 * whose work runs later, and the tests check the order, length and ending of what comes back.
 * Reading goes on until the connection ends, so a request whose answer is read must ask for the
 * close or be one that the server hangs up on.
 */
#include <algorithm>
#include <array>
#include <condition_variable>
#include <list>
#include <mutex>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "base/FileDescriptor.h"
#include "server/http/HttpServer.h"

namespace tovrane::server {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

/// A client that sends exactly the bytes it is told to.
class RawClient {
public:
    RawClient(const HttpServer& server, std::string_view bytes) {
        // A small window keeps the system from taking much of an answer off the server's hands.
        const int window = 4096;
        // Set before connecting, because the window that TCP offers is settled during the
        // handshake.
        setsockopt(socket_.get(), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        const std::string url = server.url();
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // MSG_NOSIGNAL turns a connection already closed by the server into a failed expectation
        // instead of a SIGPIPE that ends the test program.
        EXPECT_EQ(send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    std::string readUntilClosed() const {
        std::string received;
        std::array<char, 64 * 1024> chunk{};
        // A reset ends the loop just as an orderly close does, so an answer that was cut off comes
        // back as the part that arrived.
        for (ssize_t count = 0; (count = read(socket_.get(), chunk.data(), chunk.size())) > 0;)
            received.append(chunk.data(), count);
        return received;
    }

    /// Until the first byte of an answer has arrived.
    void awaitAnswer() const {
        char first = 0;
        // Peeking leaves the byte in the socket, so a later readUntilClosed() still returns the
        // whole answer.
        EXPECT_EQ(recv(socket_.get(), &first, 1, MSG_PEEK), 1);
    }

private:
    FileDescriptor socket_{socket(AF_INET, SOCK_STREAM, 0)};
};

Answer echoTarget(const HttpRequest& request) {
    // The closure holds its own copy of the target, since it may run after the request is gone.
    return DeferredResponse([target = request.target] { return HttpResponse{.body = target}; });
}

TEST(HttpServer, StalledClientsHoldUpNeitherOthersNorTheStop) {
    // Declared before the server and so destroyed after it: these connections are still open and
    // unfinished while the server stops.
    std::list<RawClient> stalled;
    // With a patience of 24 h, no stalled client is dropped for slowness during the test.
    const HttpServer server({.address = "127.0.0.1", .patience = 24h}, echoTarget);
    for (int index = 0; index < 100; ++index)
        stalled.emplace_back(server, "POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\n1");
    // Both requests go out in one write, and the answers must come in their order; only the second
    // asks for the close that ends the reading.
    const RawClient client(server, "GET /first HTTP/1.1\r\n\r\nGET /second HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(client.readUntilClosed(), testing::MatchesRegex("HTTP/1.1 200 .*/firstHTTP/1.1 200 .*/second"));
}

TEST(HttpServer, UnsentAnswersPastTheBudgetCloseTheConnectionThatHasWaitedLongest) {
    // Far more than the system takes of an answer that nobody reads.
    constexpr std::size_t kAnswerBytes = 16 << 20;
    const auto answerLarge = [](const HttpRequest&) -> Answer {
        return HttpResponse{.body = std::string(kAnswerBytes, 'x')};
    };
    // Room for two bodies of 16 MiB and 1 KiB of headers, so the third answer goes past the
    // budget.
    const HttpServer server({.address = "127.0.0.1", .unsentAnswerBytes = 2 * kAnswerBytes + 1024}, answerLarge);
    const std::string_view request = "GET / HTTP/1.1\r\nConnection: close\r\n\r\n";
    std::list<RawClient> readers;
    // Each answer has begun before the next client connects, which makes the front reader the one
    // that has waited longest.
    for (int index = 0; index < 3; ++index) readers.emplace_back(server, request).awaitAnswer();
    EXPECT_LT(readers.front().readUntilClosed().size(), kAnswerBytes);
    readers.pop_front();
    // The headers come on top of the body, so a complete answer is longer than kAnswerBytes.
    for (const RawClient& reader : readers) EXPECT_GT(reader.readUntilClosed().size(), kAnswerBytes);
}

TEST(HttpServer, ACrowdOfRequestsOfOneKindKeepsAnotherWaitingForOneOfThemAtMost) {
    std::mutex mutex;
    std::condition_variable changed;
    int asked = 0;
    bool isOpen = false;
    std::vector<std::string> done;
    const auto handle = [&](const HttpRequest& request) -> Answer {
        // Answered without deferring, so it gets through even while the only worker is blocked.
        if (request.target == "/now") return HttpResponse{};
        {
            const std::scoped_lock lock(mutex);
            ++asked;
        }
        changed.notify_all();
        // The kind is the target up to its last slash: "/lists/3" gives "/lists", and "/spend/0"
        // gives "/spend".
        const std::string kind = request.target.substr(0, request.target.rfind('/'));
        return DeferredResponse{[&, target = request.target] {
                                    std::unique_lock lock(mutex);
                                    // Holds the single worker inside the first piece of work until
                                    // the test opens the gate, while the others pile up behind it.
                                    changed.wait(lock, [&] { return isOpen; });
                                    done.push_back(target);
                                    return HttpResponse{};
                                },
                                kind};
    };
    const HttpServer server({.address = "127.0.0.1", .networkThreads = 1, .workerThreads = 1}, handle);
    std::list<RawClient> clients;
    for (int index = 0; index < 5; ++index)
        clients.emplace_back(server, fmt::format("GET /lists/{} HTTP/1.1\r\nConnection: close\r\n\r\n", index));
    clients.emplace_back(server, "GET /spend/0 HTTP/1.1\r\nConnection: close\r\n\r\n");
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return asked == 6; });
    }
    // The one loop queues each request's work before it reads the next, so all six are queued once this is answered.
    RawClient(server, "GET /now HTTP/1.1\r\nConnection: close\r\n\r\n").readUntilClosed();
    {
        const std::scoped_lock lock(mutex);
        isOpen = true;
    }
    changed.notify_all();
    // Reading every answer to its end also means that all the work has finished, so `done` can be
    // read below without the lock.
    for (const RawClient& client : clients) EXPECT_THAT(client.readUntilClosed(), StartsWith("HTTP/1.1 200"));

    // The first list was under way when the spend came, and one more may go before it.
    ASSERT_EQ(done.size(), 6U);
    // The position counts what went before: /lists/0, /lists/1, /spend/0 gives 2, the largest
    // allowed. A spend that came last would give 5.
    EXPECT_LE(std::ranges::find(done, "/spend/0") - done.begin(), 2);
}

TEST(HttpServer, HangsUpOnAClientThatTakesTooLong) {
    const HttpServer server({.address = "127.0.0.1", .patience = 20ms}, echoTarget);
    // The request line is never completed, so the server closes without sending a byte.
    EXPECT_EQ(RawClient(server, "GET / HT").readUntilClosed(), "");
}

TEST(HttpServer, AnswersWhatIsNotHttpWithAnError) {
    const HttpServer server({.address = "127.0.0.1"}, echoTarget);
    EXPECT_THAT(RawClient(server, "\x16\x03\x01 hello\r\n\r\n").readUntilClosed(), StartsWith("HTTP/1.1 400"));
}

}  // namespace
}  // namespace tovrane::server
