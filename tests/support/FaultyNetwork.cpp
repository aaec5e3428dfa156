/*
 * Forwards requests to the real service and bends the replies by a fate looked up per action. send
 * picks the fate; dropped, held and delayed requests get an entry in waiting_, while other replies
 * go on to the caller. poll ends entries that have arrived or run out of time, and release ends
 * the held ones. Time is the virtual clock, so an entry expires only once that has moved on and
 * poll runs.
 */
#include "support/FaultyNetwork.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/Failure.h"

namespace tovrane {

namespace {

// The value of the first query parameter: ?a=buy&n=2 gives buy. Without an ampersand the length is
// huge, and substr stops at the end.
std::string actionOf(const HttpRequest& request) {
    const std::size_t start = request.url.find('=') + 1;
    return request.url.substr(start, request.url.find('&') - start);
}

}  // namespace

// An action seen for the first time gets Delivered with a count of 0. After a drop with a count of
// 2, two requests are dropped, and the second resets the fate for the third.
FaultyNetwork::Fate FaultyNetwork::nextFate(const std::string& action) {
    auto& [fate, count] = fates_[action];
    const Fate next = fate;
    if (--count <= 0) fate = Fate::Delivered;
    return next;
}

void FaultyNetwork::send(HttpRequest request, Completion done) {
    // Noted before the fate is known, so dropped requests count as sent too.
    sent_.push_back({request, clock_.seconds()});
    const std::string action = actionOf(request);
    const Fate fate = nextFate(action);
    if (fate == Fate::Dropped || fate == Fate::Held || fate == Fate::Delayed) {
        std::optional<double> arrival;
        if (fate == Fate::Delayed) arrival = clock_.seconds() + delays_[action];
        waiting_.push_back({clock_.seconds() + request.timeLimit, arrival, std::move(done)});
        if (fate == Fate::Dropped) return;
        // The slot is shared because the service's answer may come after poll has already erased
        // the entry.
        done = [reply = waiting_.back().reply](const HttpResponse& response) { *reply = response; };
    }

    real_.send(std::move(request),
               [fate, edit = std::exchange(edits_[action], {}), done = std::move(done)](HttpResponse response) {
                   if (edit) edit(response);
                   if (fate == Fate::Lost) return done({.transportError = "the connection was reset"});
                   done(response);
               });
}

void FaultyNetwork::poll() {
    real_.poll();
    // Callbacks run after the loop, since one that sends again could change waiting_ while
    // erase_if walks it.
    std::vector<std::pair<Completion, HttpResponse>> ended;
    std::erase_if(waiting_, [&](Waiting& waiting) {
        const double now = clock_.seconds();
        const bool hasArrived = waiting.arrival && *waiting.arrival <= now && *waiting.reply;
        // With a limit of 10, a delay of 15 fails at 10, while a delay of 4 is delivered even if
        // poll first runs at 20.
        if (hasArrived && *waiting.arrival <= waiting.deadline) {
            ended.emplace_back(std::move(waiting.done), std::move(**waiting.reply));
        } else if (waiting.deadline <= now) {
            ended.emplace_back(std::move(waiting.done), HttpResponse{.transportError = "the time limit passed"});
        } else {
            return false;
        }
        return true;
    });
    for (const auto& [done, reply] : ended) guarded([&] { done(reply); });
}

void FaultyNetwork::release() {
    std::vector<std::pair<Completion, HttpResponse>> answered;
    std::erase_if(waiting_, [&](Waiting& waiting) {
        // Unanswered and delayed entries stay for poll.
        if (!*waiting.reply || waiting.arrival) return false;
        answered.emplace_back(std::move(waiting.done), std::move(**waiting.reply));
        return true;
    });
    for (const auto& [done, reply] : answered) guarded([&] { done(reply); });
}

void FaultyNetwork::rewrite(const std::string& action, std::function<void(Json& reply)> edit) {
    rewriteResponse(action, [edit = std::move(edit)](HttpResponse& response) {
        Json reply = Json::parse(response.body);
        edit(reply);
        response.body = reply.dump();
    });
}

std::vector<HttpRequest> FaultyNetwork::sent(const std::string& action) const {
    std::vector<HttpRequest> requests;
    for (const auto& [request, time] : sent_) {
        if (actionOf(request) == action) requests.push_back(request);
    }
    return requests;
}

std::vector<double> FaultyNetwork::sentAt(const std::string& action) const {
    std::vector<double> times;
    for (const auto& [request, time] : sent_) {
        if (actionOf(request) == action) times.push_back(time);
    }
    return times;
}

}  // namespace tovrane
