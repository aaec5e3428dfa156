#include "server/http/HttpServer.h"

#include <atomic>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include "base/Failure.h"
#include "base/Log.h"
#include "server/LogLimits.h"
#include "server/http/Workers.h"

namespace tovrane::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;
using Socket = asio::basic_stream_socket<tcp, asio::io_context::executor_type>;
using SteadyClock = std::chrono::steady_clock;

constexpr std::uint32_t kHeaderLimit = 8 * 1024;
/// Several times the largest honest upload.
constexpr std::uint64_t kBodyLimit = 256 * 1024;
/// Connections that may be accepted before their loops have counted them, and so may close others to make room.
constexpr std::size_t kMostStarting = 16;
/// Accepting fails while the process is out of descriptors; retrying at once would only spin.
constexpr std::chrono::milliseconds kAcceptRetryDelay{100};

class Connection;

/// The connections of one loop.
struct Crowd {
    std::size_t limit = 1;
    std::size_t count = 0;
    /// Those waiting for a request, the longest waiting first.
    std::list<Connection*> waiting;
};

/// An event loop and the thread that runs it. All that belongs to one loop runs in order, and needs no lock.
class Loop {
public:
    Loop() = default;
    ~Loop() { stop(); }

    asio::io_context& context() { return context_; }
    Crowd& crowd() { return crowd_; }

    /// Runs what was posted so far, then ends the thread.
    void stop() {
        if (!thread_.joinable()) return;
        asio::post(context_, [this] { context_.stop(); });
        thread_.join();
    }

private:
    // Outlives the context, whose destruction can end connections.
    Crowd crowd_;
    asio::io_context context_{1};
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning_{context_.get_executor()};
    std::thread thread_{[this] { context_.run(); }};
};

/// The answers that clients have yet to take, of all loops, and what they hold together.
class Unsent {
public:
    explicit Unsent(std::size_t budget) : budget_(budget) {}

    /// Counts an answer of `bytes`, first closing the connections whose answers have waited longest as far as the
    /// budget needs it. An answer larger than the whole budget is still sent. Returns its number.
    std::uint64_t add(const std::shared_ptr<Connection>& connection, std::size_t bytes);

    /// The answer has been taken, or its connection ended. Does nothing for one that has been closed.
    void remove(std::uint64_t number) {
        const std::scoped_lock lock(mutex_);
        if (const auto answer = answers_.find(number); answer != answers_.end()) {
            total_ -= answer->second.bytes;
            answers_.erase(answer);
        }
    }

private:
    struct Answer {
        std::weak_ptr<Connection> connection;
        asio::io_context::executor_type loop;
        std::size_t bytes;
    };

    const std::size_t budget_;
    std::mutex mutex_;
    std::size_t total_ = 0;
    std::uint64_t lastNumber_ = 0;
    /// The longest waiting first.
    std::map<std::uint64_t, Answer> answers_;
};

/// What all connections share.
struct Site {
    HttpServer::Handler handler;
    std::chrono::milliseconds patience;
    Workers workers;
    std::atomic<bool> stopping = false;
    ThrottledLog malformed{"malformed requests"};
};

Method methodOf(http::verb verb) {
    if (verb == http::verb::get) return Method::Get;
    return verb == http::verb::post ? Method::Post : Method::Other;
}

/// One buffer, so that a response leaves in one system call.
std::string serialize(const HttpResponse& response, bool keepAlive) {
    const auto code = static_cast<unsigned>(response.status);
    const auto reason = http::obsolete_reason(http::int_to_status(code));
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nCache-Control: no-store\r\nConnection: "
        "{}\r\n{}\r\n{}",
        code, std::string_view(reason), response.contentType, response.body.size(), keepAlive ? "keep-alive" : "close",
        response.setCookie.empty() ? "" : "Set-Cookie: " + response.setCookie + "\r\n", response.body);
}

/// Lives as long as an operation on it is pending.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Socket socket, Site& site, Crowd& crowd, Unsent& unsent)
        : socket_(std::move(socket)), timer_(socket_.get_executor()), site_(site), crowd_(crowd), unsent_(unsent) {
        ++crowd_.count;
        error_code ignored;
        peer_ = socket_.remote_endpoint(ignored).address().to_string();
    }

    ~Connection() {
        stopWaiting();
        if (answer_) unsent_.remove(*answer_);
        --crowd_.count;
    }

    asio::io_context::executor_type executor() { return socket_.get_executor(); }

    /// Only on the connection's loop.
    void hangUp() {
        error_code ignored;
        socket_.close(ignored);
    }

    /// Hangs up without sending what the system still holds of the answer, which frees that memory too.
    void abandon() {
        error_code ignored;
        socket_.set_option(asio::socket_base::linger(true, 0), ignored);
        hangUp();
    }

    void start() {
        if (crowd_.count > crowd_.limit && !makeRoom()) return;
        error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        read();
        watchDeadline();
    }

private:
    /// Hangs up on the connection that has waited longest for a request. False when none is waiting.
    bool makeRoom() {
        if (crowd_.waiting.empty()) return false;
        Connection& longest = *crowd_.waiting.front();
        longest.stopWaiting();
        longest.hangUp();
        return true;
    }

    void stopWaiting() {
        if (waitingAt_) crowd_.waiting.erase(*std::exchange(waitingAt_, std::nullopt));
    }

    void read() {
        waitingAt_ = crowd_.waiting.insert(crowd_.waiting.end(), this);
        parser_.emplace();
        parser_->header_limit(kHeaderLimit);
        parser_->body_limit(kBodyLimit);
        extendDeadline();
        http::async_read(socket_, input_, *parser_,
                         [self = shared_from_this()](error_code error, std::size_t) { self->onRead(error); });
    }

    void onRead(error_code error) {
        stopWaiting();
        if (error) return onReadError(error);
        auto& message = parser_->get();
        const Method method = methodOf(message.method());
        keepAlive_ = message.keep_alive() && method != Method::Other;
        std::string forwardedFor;
        const auto [first, last] = message.equal_range("X-Forwarded-For");
        for (auto field = first; field != last; ++field) {
            forwardedFor.append(forwardedFor.empty() ? "" : ",").append(field->value());
        }
        Answer answer = site_.handler({.method = method,
                                       .target = std::string(message.target()),
                                       .cookies = std::string(message[http::field::cookie]),
                                       .body = std::move(message.body()),
                                       .peer = peer_,
                                       .forwardedFor = std::move(forwardedFor)});
        if (const auto* response = std::get_if<HttpResponse>(&answer)) return write(*response);
        defer(std::get<DeferredResponse>(std::move(answer)));
    }

    void onReadError(error_code error) {
        const bool isSyntaxError = error.category() == make_error_code(http::error::bad_method).category();
        const bool hasLeft = error == http::error::end_of_stream || error == http::error::partial_message;
        if (!isSyntaxError || hasLeft) return;
        site_.malformed(logging::Level::Warning, "Refused a request: {}", error.message());
        const bool isTooLarge = error == http::error::header_limit || error == http::error::body_limit;
        keepAlive_ = false;
        write({.status = isTooLarge ? Status::TooLarge : Status::BadRequest});
    }

    void defer(DeferredResponse work) {
        isWorking_ = true;
        const std::string kind = work.kind;
        const std::string owner = work.owner;
        site_.workers.post(kind, owner, [self = shared_from_this(), work = std::move(work)]() mutable {
            HttpResponse response = self->site_.stopping ? HttpResponse{.status = Status::Unavailable} : work();
            const auto loop = self->socket_.get_executor();
            asio::post(loop, [self = std::move(self), response = std::move(response)] { self->write(response); });
        });
    }

    void write(const HttpResponse& response) {
        isWorking_ = false;
        output_ = serialize(response, keepAlive_);
        answer_ = unsent_.add(shared_from_this(), output_.size());
        extendDeadline();
        asio::async_write(socket_, asio::buffer(output_), [self = shared_from_this()](error_code error, std::size_t) {
            self->forgetAnswer();
            if (error) return;
            if (self->keepAlive_) return self->read();
            self->socket_.shutdown(tcp::socket::shutdown_send, error);
            self->discardInput();
        });
    }

    /// The next request is read only after this, so each connection holds one answer at most.
    void forgetAnswer() {
        unsent_.remove(*std::exchange(answer_, std::nullopt));
        output_.clear();
        output_.shrink_to_fit();
    }

    /// Closing with input unread would reset the connection, and the client could lose the response.
    void discardInput() {
        input_.clear();
        socket_.async_read_some(input_.prepare(kHeaderLimit),
                                [self = shared_from_this()](error_code error, std::size_t) {
                                    if (!error) self->discardInput();
                                });
    }

    void extendDeadline() { deadline_ = SteadyClock::now() + site_.patience; }

    /// The timer chases the deadline instead of being reset with it, which spares each request two timer updates.
    void watchDeadline() {
        timer_.expires_at(deadline_);
        timer_.async_wait([weak = weak_from_this()](error_code error) {
            const auto self = weak.lock();
            if (error || !self) return;
            if (self->isWorking_) self->extendDeadline();
            if (SteadyClock::now() < self->deadline_) return self->watchDeadline();
            self->socket_.close(error);
        });
    }

    Socket socket_;
    /// The address that the connection comes from, as text.
    std::string peer_;
    asio::steady_timer timer_;
    Site& site_;
    Crowd& crowd_;
    Unsent& unsent_;
    std::optional<std::uint64_t> answer_;
    std::optional<std::list<Connection*>::iterator> waitingAt_;
    boost::beast::flat_buffer input_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::string output_;
    SteadyClock::time_point deadline_;
    bool keepAlive_ = false;
    /// The client is waiting for us, so its time does not run.
    bool isWorking_ = false;
};

std::uint64_t Unsent::add(const std::shared_ptr<Connection>& connection, std::size_t bytes) {
    std::vector<Answer> closed;
    std::uint64_t number = 0;
    {
        const std::scoped_lock lock(mutex_);
        while (!answers_.empty() && total_ + bytes > budget_) {
            const auto longest = answers_.begin();
            total_ -= longest->second.bytes;
            closed.push_back(std::move(longest->second));
            answers_.erase(longest);
        }
        number = ++lastNumber_;
        answers_.emplace(number, Answer{connection, connection->executor(), bytes});
        total_ += bytes;
    }
    // The memory of an answer is handed back when its loop has closed the connection and so ended the write.
    for (const Answer& answer : closed) {
        asio::post(answer.loop, [weak = answer.connection] {
            if (const auto open = weak.lock()) open->abandon();
        });
    }
    return number;
}

/// The file descriptors that the process may still open.
std::size_t descriptorsLeft() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    std::error_code error;
    std::size_t used = 0;
    for (std::filesystem::directory_iterator open("/proc/self/fd", error), end; !error && open != end;
         open.increment(error)) {
        ++used;
    }
    return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

}  // namespace

class HttpServer::Listener {
public:
    Listener(const HttpOptions& options, Handler handler)
        : unsent_(options.unsentAnswerBytes),
          loops_(options.networkThreads),
          site_{std::move(handler), options.patience, Workers(options.workerThreads)},
          acceptor_(acceptLoop_.context(), {asio::ip::make_address(options.address), options.port}),
          endpoint_(acceptor_.local_endpoint()),
          retryTimer_(acceptLoop_.context()) {
        const std::size_t left = descriptorsLeft();
        const std::size_t reserved = options.reservedDescriptors + kMostStarting;
        const std::size_t connections = left > reserved ? left - reserved : 0;
        for (Loop& loop : loops_) loop.crowd().limit = std::max<std::size_t>(connections / loops_.size(), 1);
        asio::post(acceptLoop_.context(), [this] { accept(); });
    }

    ~Listener() {
        acceptLoop_.stop();
        site_.stopping = true;
        site_.workers.join();
        for (Loop& loop : loops_) loop.stop();
    }

    const tcp::endpoint& endpoint() const { return endpoint_; }

private:
    void accept() {
        Loop& loop = loops_[nextLoop_++ % loops_.size()];
        acceptor_.async_accept(loop.context(), [this, &loop](error_code error, Socket socket) {
            if (error) return retryAccept(error);
            ++starting_;
            asio::post(loop.context(), [this, &loop, socket = std::move(socket)]() mutable {
                std::make_shared<Connection>(std::move(socket), site_, loop.crowd(), unsent_)->start();
                asio::post(acceptLoop_.context(), [this] {
                    if (starting_-- == kMostStarting) accept();
                });
            });
            if (starting_ < kMostStarting) accept();
        });
    }

    void retryAccept(error_code error) {
        logging::warn("Cannot accept a connection: {}", error.message());
        retryTimer_.expires_after(kAcceptRetryDelay);
        retryTimer_.async_wait([this](error_code) { accept(); });
    }

    // Outlives the loops, whose destruction can end connections.
    Unsent unsent_;
    // The sockets belong to these loops, which must therefore outlast every queue that can hold a connection.
    std::vector<Loop> loops_;
    Site site_;
    // On a thread of its own, so that a crowd of busy connections does not keep new ones waiting.
    Loop acceptLoop_;
    tcp::acceptor acceptor_;
    tcp::endpoint endpoint_;
    asio::steady_timer retryTimer_;
    std::size_t nextLoop_ = 0;
    /// Accepted, and not yet counted by their loop.
    std::size_t starting_ = 0;
};

HttpServer::HttpServer(const HttpOptions& options, Handler handler) {
    try {
        listener_ = std::make_unique<Listener>(options, std::move(handler));
    } catch (const boost::system::system_error& error) {
        throw Failure(
            fmt::format("Cannot listen on {}, port {}: {}", options.address, options.port, error.code().message()));
    }
}

HttpServer::~HttpServer() = default;

std::string HttpServer::url() const {
    const auto& endpoint = listener_->endpoint();
    const std::string host = endpoint.address().to_string();
    return fmt::format("http://{}:{}/", endpoint.address().is_v6() ? "[" + host + "]" : host, endpoint.port());
}

bool isLoopback(const std::string& address) {
    error_code error;
    const auto parsed = asio::ip::make_address(address, error);
    require(!error, "Not an IP address: " + address);
    return parsed.is_loopback();
}

}  // namespace tovrane::server
