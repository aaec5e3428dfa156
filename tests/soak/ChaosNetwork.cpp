#include "soak/ChaosNetwork.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/Failure.h"
#include "base/Json.h"

namespace tovrane {

namespace {

/// Twenty seconds at two polls a frame, so that a reply can outlast the overlay and find its screen gone.
constexpr int kLongestDelayInPolls = 2400;

void collectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& member : value) collectValues(member, values);
}

}  // namespace

void ChaosNetwork::send(HttpRequest request, Completion done) {
    real_.send(std::move(request), [this, done = std::move(done)](HttpResponse response) {
        const double fate = stormy ? random_.real() : 1;
        if (fate < 0.03) return;
        if (fate < 0.2) garble(response);
        if (fate < 0.17 || fate > 0.3) return done(response);
        delayed_.push_back({random_.integer(1, kLongestDelayInPolls), [done, response] { done(response); }});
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
