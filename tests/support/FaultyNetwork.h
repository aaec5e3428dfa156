#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "drive/InstantTransport.h"

namespace tovrane {

/// Carries every request to the real service, and lets a test interfere with the replies, by action.
class FaultyNetwork final : public HttpTransport {
public:
    void send(HttpRequest request, Completion done) override;
    void poll() override { real_.poll(); }

    /// The service acts on the next such request, but its reply waits for `release`.
    void hold(const std::string& action) { fates_[action] = Fate::Held; }
    /// Delivers the held replies, oldest first.
    void release();
    /// The next such request never reaches the service.
    void drop(const std::string& action) { fates_[action] = Fate::Dropped; }
    /// The service acts on the next such request, but its reply is lost on the way back.
    void lose(const std::string& action) { fates_[action] = Fate::Lost; }
    /// Edits the next such reply.
    void rewrite(const std::string& action, std::function<void(Json& reply)> edit);
    void rewriteResponse(const std::string& action, std::function<void(HttpResponse&)> edit) {
        edits_[action] = std::move(edit);
    }

    /// The requests made so far with that action.
    std::vector<HttpRequest> sent(const std::string& action) const;

private:
    enum class Fate { Delivered, Held, Dropped, Lost };

    InstantTransport real_;
    std::map<std::string, Fate> fates_;
    std::map<std::string, std::function<void(HttpResponse&)>> edits_;
    std::vector<std::function<void()>> held_;
    std::vector<HttpRequest> sent_;
};

}  // namespace tovrane
