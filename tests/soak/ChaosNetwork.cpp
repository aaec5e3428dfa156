#include "soak/ChaosNetwork.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/Failure.h"
#include "base/Json.h"

namespace tovrane {

namespace {

/// The driver polls twice a frame.
constexpr double kPollsPerSecond = 120;
/// Twenty seconds at two polls a frame, so that the reply of a request that is never repeated can outlast the overlay
/// and find its screen gone. A reply later than its request's time limit becomes the transport's failure at that
/// limit, as it would on a real network.
constexpr int kLongestDelayInPolls = 2400;

void collectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& member : value) collectValues(member, values);
}

}  // namespace

void ChaosNetwork::send(HttpRequest request, Completion done) {
    const int limit = std::max(1, static_cast<int>(request.timeLimit * kPollsPerSecond));
    real_.send(std::move(request), [this, limit, done = std::move(done)](HttpResponse response) {
        const double fate = stormy ? random_.real() : 1;
        const auto timeOut = [this, limit, done] {
            delayed_.push_back({limit, [done] { done({.transportError = "the time limit passed"}); }});
        };
        if (fate < 0.03) return timeOut();
        if (fate < 0.2) garble(response);
        if (fate < 0.17 || fate > 0.3) return done(response);
        const int delay = random_.integer(1, kLongestDelayInPolls);
        if (delay >= limit) return timeOut();
        delayed_.push_back({delay, [done, response] { done(response); }});
    });
}

void ChaosNetwork::poll() {
    real_.poll();
    for (Delayed& reply : std::exchange(delayed_, {})) {
        --reply.pollsLeft > 0 ? delayed_.push_back(std::move(reply)) : guarded(reply.deliver);
    }
}

void ChaosNetwork::garble(HttpResponse& response) {
    static const Json oddities =
        Json::parse(R"([null, true, "", "x", "7", -1, 0, 0.5, 13, 99999, 2147483647, -2147483648,
                                                 1e15, 1e308, -1e308, [], [[]], [1], {}, {"1": 1}, "../../etc/passwd"])");
    const auto pick = [this](auto& list) -> auto& {
        return list[random_.integer(0, static_cast<int>(list.size()) - 1)];
    };

    std::optional<Json> reply = parseJson(response.body);
    switch (reply ? random_.integer(0, 9) : 0) {
        case 0: response.body.resize(response.body.size() / 2); return;
        case 1: response.status = 502; return;
        default:
            std::vector<Json*> values;
            collectValues(*reply, values);
            *pick(values) = pick(oddities);
            response.body = dumpJson(*reply);
    }
}

}  // namespace tovrane
