#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/LogLimits.h"
#include "server/Settings.h"
#include "server/actions/Login.h"
#include "server/http/AddressLimit.h"
#include "server/http/Message.h"
#include "server/store/Database.h"

namespace tovrane {
class Clock;
}

namespace tovrane::server {

struct Action;
class Fields;

/// Turns requests into responses, without sockets: checks the signature and the sender, and runs each action in a
/// transaction of its own. May be used from any number of threads.
class Gateway {
public:
    Gateway(const std::string& database, const Clock& clock, Settings settings, CodeDraw drawCode = drawInvitationCode);

    /// Never waits and never throws: what needs the database comes back as deferred work.
    Answer answer(const HttpRequest& request);

    /// Forgets, in a transaction of its own, answers of any player that no repeat may ask for any more: those of at
    /// most `count` players' rows and at most `count` beside them. Says how many of whichever were more; fewer than
    /// `count` means none are left. Throws `DatabaseError`.
    std::int64_t forgetExpiredAnswers(std::int64_t count);

private:
    Answer route(const HttpRequest& request);
    HttpResponse notice() const;
    HttpResponse logIn(const Fields& fields, const std::string& address);
    HttpResponse change(const Action& action, const Fields& fields, const std::string& sessionHash,
                        const std::string& digest);
    HttpResponse read(const Action& action, const Fields& fields, const std::string& sessionHash);
    /// The answer of a change that leaves the account as it was, found without writing; empty otherwise.
    std::optional<HttpResponse> answerUnchanged(const Action& action, const Fields& fields,
                                                const std::string& sessionHash);

    Database database_;
    const Clock& clock_;
    const Settings settings_;
    const CodeDraw drawCode_;
    AddressLimit newAccounts_;
    ThrottledLog rejections_{"refused requests"};
    ThrottledLog failures_{"failed requests"};
    DatabaseHealth health_;
};

}  // namespace tovrane::server
