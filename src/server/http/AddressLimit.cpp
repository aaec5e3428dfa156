#include "server/http/AddressLimit.h"

#include <algorithm>
#include <ranges>

#include <boost/asio/ip/address.hpp>
#include <fmt/core.h>

#include "base/Failure.h"

namespace tovrane::server {
namespace {

namespace ip = boost::asio::ip;

std::optional<ip::address> parsed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    boost::system::error_code error;
    const ip::address address = ip::make_address(std::string(text), error);
    if (error) return std::nullopt;
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return ip::make_address_v4(ip::v4_mapped, address.to_v6());
    }
    return address;
}

/// The last entry of a list separated by commas.
std::string_view lastOf(std::string_view list) {
    const std::size_t comma = list.rfind(',');
    return comma == std::string_view::npos ? list : list.substr(comma + 1);
}

std::string keyOf(const ip::address& address) {
    if (address.is_v4()) return address.to_string();
    ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return ip::address_v6(bytes).to_string() + "/64";
}

}  // namespace

AddressLimit::AddressLimit(AddressRate rate) : rate_(std::move(rate)) {
    for (const std::string& proxy : rate_.trustedProxies) {
        const auto address = parsed(proxy);
        require(address.has_value(), fmt::format("Not the IP address of a proxy: {}", proxy));
        trusted_.push_back(address->to_string());
    }
}

std::string AddressLimit::addressOf(const HttpRequest& request) const {
    const auto peer = parsed(request.peer);
    // Only a test calls without a peer.
    if (!peer) return request.peer;
    // A client on this host that no proxy speaks for is the operator's own: a tool, a test, a game with its own
    // service.
    if (peer->is_loopback() && request.forwardedFor.empty()) return {};
    const bool isProxy = peer->is_loopback() || std::ranges::find(trusted_, peer->to_string()) != trusted_.end();
    if (isProxy && !request.forwardedFor.empty()) {
        // What the proxy added is last; anything before it came from the client, who may write what it likes.
        if (const auto client = parsed(lastOf(request.forwardedFor))) return keyOf(*client);
    }
    return keyOf(*peer);
}

AddressLimit::Verdict AddressLimit::admit(const std::string& address, UnixTime now) {
    return judge(address, now, true);
}

AddressLimit::Verdict AddressLimit::verdictOn(const std::string& address, UnixTime now) {
    return judge(address, now, false);
}

AddressLimit::Verdict AddressLimit::judge(const std::string& address, UnixTime now, bool counts) {
    if (rate_.burst == 0 || address.empty()) return Verdict::Admitted;
    const std::int64_t window = rate_.burst * rate_.everySeconds;
    const std::scoped_lock lock(mutex_);
    auto found = fullAt_.find(address);
    if (found == fullAt_.end()) {
        if (std::ssize(fullAt_) >= rate_.addresses) sweep(now);
        if (std::ssize(fullAt_) >= rate_.addresses) return Verdict::TooManyAddresses;
        if (!counts) return Verdict::Admitted;
        found = fullAt_.emplace(address, now).first;
    }
    // A clock set back leaves an address no further behind than a burst all spent: it waits one pause at most.
    UnixTime& fullAt = found->second;
    fullAt = std::clamp(fullAt, now, now + window);
    if (fullAt + rate_.everySeconds - now > window) return Verdict::TooOften;
    if (counts) fullAt += rate_.everySeconds;
    return Verdict::Admitted;
}

void AddressLimit::sweep(UnixTime now) {
    // At most once a second, so that a flood of new addresses does not make each of them scan the rest.
    if (now == lastSweep_) return;
    lastSweep_ = now;
    std::erase_if(fullAt_, [&](const auto& entry) { return entry.second <= now; });
}

}  // namespace tovrane::server
