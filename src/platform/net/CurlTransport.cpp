/*
 * Runs HTTP exchanges on one libcurl multi handle, driven entirely by calls to `poll` on the
 * caller's thread. `send` adds a `Transfer`, which configures its easy handle and joins the multi
 * handle; `poll` moves the data along and, for each finished exchange, builds the response, drops
 * the transfer and calls the completion. All transfers share the library's cookies, so they must
 * be gone before the library is cleaned up, which the order of the class members ensures.
 */
#include "platform/net/CurlTransport.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include "base/Failure.h"

namespace tovrane {

namespace {

/// Far above any honest reply; it keeps a broken server from filling the memory.
constexpr std::size_t kLargestBody = 16 << 20;

// Returning fewer bytes than were given makes libcurl abort the transfer, so an oversized body
// arrives as a transport error and not as a shortened reply. A body of exactly the limit still
// passes.
std::size_t appendTo(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

/// A connection closed before its exchange ended is reset, not closed gracefully: the system would otherwise go on
/// sending what the request left unsent for many minutes, and a copy could still reach the server after its limit.
int resetOnClose(void*, curl_socket_t socket, curlsocktype) {
    const linger abort{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    return CURL_SOCKOPT_OK;
}

/// At least 1: to libcurl, 0 means no limit.
long millisecondsOf(double seconds) {
    // A limit of 0.0004 s rounds to 0, which is raised to 1.
    return std::max(1L, std::lround(seconds * 1000));
}

}  // namespace

struct CurlTransport::Library {
    Library() {
        require(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK, "libcurl cannot start");
        multi = curl_multi_init();
        cookies = curl_share_init();
        // No lock functions are set, so the share relies on all transfers running on one thread.
        curl_share_setopt(cookies, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    }
    ~Library() {
        curl_multi_cleanup(multi);
        curl_share_cleanup(cookies);
        curl_global_cleanup();
    }

    CURLM* multi;
    CURLSH* cookies;
};

struct CurlTransport::Transfer {
    Transfer(Library& owner, const HttpRequest& request, Completion completion)
        : library(owner), done(std::move(completion)) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SHARE, library.cookies);
        curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendTo);
        // libcurl keeps this address, so a transfer must not move in memory; a `std::list` leaves
        // its elements in place.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, resetOnClose);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, millisecondsOf(request.timeLimit));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         millisecondsOf(std::min(request.connectLimit, request.timeLimit)));
        // A proxy from the environment could not reach this machine's loopback.
        if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // The form is copied because the request ends with `send`, long before the upload does.
        // Setting it also turns the request into a POST.
        if (request.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
        curl_multi_add_handle(library.multi, easy);
    }
    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up. Destroying an unfinished
        // transfer thus cancels it without calling its completion.
        curl_multi_remove_handle(library.multi, easy);
        curl_easy_cleanup(easy);
    }

    HttpResponse response(CURLcode result) {
        if (result != CURLE_OK) {
            return {.transportError =
                        fmt::format("error {}: {}", static_cast<int>(result), curl_easy_strerror(result))};
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // The body is moved out, so this can be called only once for a transfer. A status such as
        // 404 still counts as an answer.
        return {.status = static_cast<int>(status), .body = std::move(body)};
    }

    Library& library;
    Completion done;
    CURL* easy = curl_easy_init();
    std::string body;
};

CurlTransport::CurlTransport() : library_(std::make_unique<Library>()) {}

CurlTransport::~CurlTransport() = default;

void CurlTransport::send(HttpRequest request, Completion done) {
    transfers_.emplace_back(*library_, request, std::move(done));
}

void CurlTransport::poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(library_->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(library_->multi, &count)) {
        const auto transfer = std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
        const HttpResponse response = transfer->response(message->data.result);
        // The result has been read by now, because the message is no longer valid once erasing
        // removes the handle. Erasing before the call means that a completion can send new
        // requests and finds its own transfer already gone.
        const Completion done = std::move(transfer->done);
        transfers_.erase(transfer);
        guarded([&] { done(response); });
    }
}

void CurlTransport::finishAll() {
    constexpr int kLongestWaitMs = 100;
    // Waits until a socket is active or 100 ms have passed. Completions that send add to the list
    // and so prolong the loop.
    for (poll(); !transfers_.empty(); poll()) curl_multi_poll(library_->multi, nullptr, 0, kLongestWaitMs, nullptr);
}

}  // namespace tovrane
