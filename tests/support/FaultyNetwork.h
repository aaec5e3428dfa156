#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Json.h"
#include "drive/InstantTransport.h"

namespace tovrane {

/// Carries every request to the real service, and lets a test interfere with the replies, by action.
///
/// Like the real transport it keeps each request's time limit, on the virtual clock: a reply held or dropped until
/// then becomes a transport error.
class FaultyNetwork final : public HttpTransport {
public:
    explicit FaultyNetwork(const ManualClock& clock) : clock_(clock) {}

    void send(HttpRequest request, Completion done) override;
    void poll() override;

    /// The service acts on the next `count` such requests, but their replies wait for `release`.
    void hold(const std::string& action, int count = 1) { fates_[action] = {Fate::Held, count}; }
    /// The service acts on the next `count` such requests at once, but each reply takes `seconds` to come back: one
    /// whose time limit is shorter fails then.
    void delay(const std::string& action, double seconds, int count = 1) {
        fates_[action] = {Fate::Delayed, count};
        delays_[action] = seconds;
    }
    /// Delivers the held replies whose time has not run out, oldest first.
    void release();
    /// The next `count` such requests never reach the service.
    void drop(const std::string& action, int count = 1) { fates_[action] = {Fate::Dropped, count}; }
    /// The next such requests go as usual, whatever fate was set for them.
    void heal(const std::string& action) { fates_.erase(action); }
    /// The service acts on the next `count` such requests, but their replies are lost on the way back.
    void lose(const std::string& action, int count = 1) { fates_[action] = {Fate::Lost, count}; }
    /// Edits the next such reply.
    void rewrite(const std::string& action, std::function<void(Json& reply)> edit);
    void rewriteResponse(const std::string& action, std::function<void(HttpResponse&)> edit) {
        edits_[action] = std::move(edit);
    }

    /// The requests made so far with that action.
    std::vector<HttpRequest> sent(const std::string& action) const;
    /// When they were made, in seconds of the virtual clock.
    std::vector<double> sentAt(const std::string& action) const;

private:
    enum class Fate { Delivered, Held, Dropped, Lost, Delayed };
    struct Waiting {
        double deadline;
        /// When a delayed reply comes back; none for one held until `release`.
        std::optional<double> arrival;
        Completion done;
        /// None until the service has answered.
        std::shared_ptr<std::optional<HttpResponse>> reply = std::make_shared<std::optional<HttpResponse>>();
    };
    struct Sent {
        HttpRequest request;
        double time;
    };

    Fate nextFate(const std::string& action);

    const ManualClock& clock_;
    InstantTransport real_;
    std::map<std::string, std::pair<Fate, int>> fates_;
    std::map<std::string, std::function<void(HttpResponse&)>> edits_;
    std::map<std::string, double> delays_;
    std::list<Waiting> waiting_;
    std::vector<Sent> sent_;
};

}  // namespace tovrane
