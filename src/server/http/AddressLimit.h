#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Clock.h"
#include "server/Settings.h"
#include "server/http/Message.h"

namespace tovrane::server {

/// Counts what each address does against an `AddressRate`. May be used from any thread.
class AddressLimit {
public:
    enum class Verdict { Admitted, TooOften, TooManyAddresses };

    /// Throws `Failure` on a trusted proxy that is not an IP address.
    explicit AddressLimit(AddressRate rate);

    /// What `request` is counted by: its peer's address or, from a peer on loopback or a trusted proxy, the last
    /// address that X-Forwarded-For names, when that is one. Nothing, which is never limited, for a peer on loopback
    /// that sends no X-Forwarded-For. An IPv6 address counts by its first 64 bits, which one
    /// subscriber is given.
    std::string addressOf(const HttpRequest& request) const;

    /// Whether `address` may act once more at `now`; counts it when it may.
    Verdict admit(const std::string& address, UnixTime now);
    /// What `admit` would say, counting nothing.
    Verdict verdictOn(const std::string& address, UnixTime now);

private:
    Verdict judge(const std::string& address, UnixTime now, bool counts);
    void sweep(UnixTime now);

    const AddressRate rate_;
    std::vector<std::string> trusted_;
    std::mutex mutex_;
    /// For each address, the moment from which it could act `burst` times again: each act adds `everySeconds`.
    std::unordered_map<std::string, UnixTime> fullAt_;
    UnixTime lastSweep_ = 0;
};

}  // namespace tovrane::server
