#include "support/FaultyNetwork.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/Failure.h"

namespace tovrane {

namespace {

std::string actionOf(const HttpRequest& request) {
    const std::size_t start = request.url.find('=') + 1;
    return request.url.substr(start, request.url.find('&') - start);
}

}  // namespace

void FaultyNetwork::send(HttpRequest request, Completion done) {
    sent_.push_back(request);
    const std::string action = actionOf(request);
    const Fate fate = std::exchange(fates_[action], Fate::Delivered);
    if (fate == Fate::Dropped) return;

    real_.send(std::move(request),
               [this, fate, edit = std::exchange(edits_[action], {}), done = std::move(done)](HttpResponse response) {
                   if (edit) edit(response);
                   if (fate == Fate::Lost) return done({.transportError = "the connection was reset"});
                   if (fate == Fate::Delivered) return done(response);
                   held_.emplace_back([done, response] { done(response); });
               });
}

void FaultyNetwork::release() {
    for (const auto& deliver : std::exchange(held_, {})) guarded(deliver);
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
    std::ranges::copy_if(sent_, std::back_inserter(requests),
                         [&](const HttpRequest& request) { return actionOf(request) == action; });
    return requests;
}

}  // namespace tovrane
