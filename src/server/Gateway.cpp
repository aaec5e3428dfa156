#include "server/Gateway.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/Hash.h"
#include "base/Log.h"
#include "base/Url.h"
#include "server/actions/Actions.h"
#include "server/actions/Daily.h"
#include "server/actions/Login.h"
#include "server/actions/Upload.h"
#include "server/http/SignedRequest.h"
#include "server/store/Accounts.h"
#include "server/store/Answers.h"

namespace tovrane::server {
namespace {

constexpr std::string_view kSessionCookie = "session";

HttpResponse jsonResponse(std::string body) {
    return {.body = std::move(body), .contentType = "application/json"};
}

HttpResponse jsonResponse(const JsonText& json) {
    return jsonResponse(json.text());
}

HttpResponse responseTo(const Reply& reply) {
    std::vector<JsonText::Member> members{{"ret", reply.ret}, {"data", reply.data}};
    if (reply.more) members.emplace_back("more", 1);
    if (reply.at) members.emplace_back("at", *reply.at);
    return jsonResponse(JsonText::object(members));
}

/// Where `contained` tells what went wrong: floods of refusals and of failures alike take a line or two.
struct Logs {
    ThrottledLog& rejections;
    ThrottledLog& failures;
    DatabaseHealth& database;
};

/// Whatever goes wrong in `work` becomes a line in the log and an error status.
template <class Work>
auto contained(const Logs& logs, std::string_view what, Work work) -> decltype(work()) {
    try {
        return work();
    } catch (const Rejection& rejection) {
        logs.rejections(logging::Level::Warning, "Rejected {}: {}", what, rejection.what());
        return HttpResponse{.status = rejection.status};
    } catch (const DatabaseError& error) {
        logs.database.failed(what, error.what());
        return HttpResponse{.status = Status::Unavailable};
    } catch (const std::exception& error) {
        logs.failures(logging::Level::Error, "Failed {}: {}", what, error.what());
        return HttpResponse{.status = Status::InternalError};
    }
}

/// `owner` names the client whose requests take turns with those of others.
template <class Work>
DeferredResponse deferred(const Logs& logs, std::string_view action, std::string owner, Work work) {
    // The database's time counts from the request's arrival, not from when a thread was free for it.
    return {[logs, action, deadline = patienceFromNow(), work = std::move(work)] {
                const DeadlineScope scope(deadline);
                HttpResponse response = contained(logs, action, work);
                if (response.status != Status::Unavailable) logs.database.answered();
                return response;
            },
            std::string(action), std::move(owner)};
}

void requireSender(bool isRightful) {
    if (!isRightful) throw Rejection(Status::Forbidden, "not the cookie of that account");
}

void requireOwner(const Action& action, const Fields& fields, const std::optional<Account>& account) {
    requireSender(account.has_value());
    requireSender(action.subject == Subject::OwnInstallation ? sha256Hex(fields.text("u")) == account->deviceHash
                                                             : fields.integer("u") == account->id);
}

/// Runs `act` on a locked account, and commits what it did if it confirms. `action` and `requestId` name the request
/// in the log when the commit's outcome is unknown, so that the operator can tell whom to make good.
template <class Act>
HttpResponse transact(Transaction& transaction, Call call, Act act, std::string_view action,
                      std::string_view requestId = {}) {
    const Account loaded = call.account;
    turnDay(call);
    const Reply reply = act(call);
    if (reply.ret == Reply::kConfirmed) {
        saveAccount(transaction, loaded, call.account);
        try {
            transaction.commit();
        } catch (const UnknownCommit& error) {
            logging::error("{}: player {}, action {}, request id {}, yb {:+} (from {} to {})", error.what(),
                           call.account.id, action, requestId.empty() ? "none" : requestId, call.account.yb - loaded.yb,
                           loaded.yb, call.account.yb);
            throw;
        }
    }
    return responseTo(reply);
}

/// The id that a request may carry so that its repeats can be told: letters and digits, as a random one is written.
std::optional<std::string> requestIdOf(const Fields& fields) {
    constexpr std::size_t kLongestId = 64;
    if (!fields.has("rid")) return std::nullopt;
    const std::string& id = fields.text("rid");
    const bool isPlain = std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) != 0; });
    if (id.empty() || id.size() > kLongestId || !isPlain) throw Rejection(Status::BadRequest, "a malformed rid");
    return id;
}

/// A digest of the fields that name the request: all of them, unescaped and in the order of their names, but for those
/// that a repeat may send anew, which are the signature, the device's clock and the id itself. Each name and value
/// stands after its length, so that no two sets of fields read alike. The fields were checked when they were signed.
std::string digestOf(const HttpRequest& request) {
    constexpr std::string_view kUnnamed[] = {"key", "rid", "t", "ts"};
    std::vector<std::pair<std::string_view, std::string>> named;
    const auto add = [&](std::string_view encoded) {
        for (const auto field : std::views::split(encoded, '&')) {
            const std::string_view text(field.begin(), field.end());
            const std::string_view name = text.substr(0, text.find('='));
            if (name.empty() || std::ranges::find(kUnnamed, name) != std::end(kUnnamed)) continue;
            named.emplace_back(name, percentDecode(text.substr(std::min(name.size() + 1, text.size()))).value_or(""));
        }
    };
    const std::string_view target = request.target;
    add(target.substr(target.find('?') + 1));
    if (request.method == Method::Post) add(request.body);
    std::ranges::sort(named);
    std::string text;
    for (const auto& [name, value] : named) text += fmt::format("{}:{}{}:{}", name.size(), name, value.size(), value);
    return sha256Hex(text);
}

/// `act`, whose confirmation is also kept as the answer to `request`, in the transaction that commits it.
template <class Act>
auto answeredOnce(std::optional<NamedRequest> request, Act act) {
    return [request = std::move(request), act](Call& call) {
        Reply reply = act(call);
        if (request && reply.ret == Reply::kConfirmed) {
            reply.at = call.now;
            keepAnswer(call.sql, call.account, *request, call.now, responseTo(reply).body);
        }
        return reply;
    };
}

}  // namespace

Gateway::Gateway(const std::string& database, const Clock& clock, Settings settings, CodeDraw drawCode)
    : database_(database),
      clock_(clock),
      settings_(std::move(settings)),
      drawCode_(std::move(drawCode)),
      newAccounts_(settings_.newAccounts) {}

Answer Gateway::answer(const HttpRequest& request) {
    return contained({rejections_, failures_, health_}, "a request", [&] { return route(request); });
}

Answer Gateway::route(const HttpRequest& request) {
    const bool isNoticePage = request.target.starts_with("/notice.php?");
    if (!isNoticePage && !request.target.starts_with("/cp.php?")) throw Rejection(Status::NotFound, "no such page");

    Fields fields = signedFields(request);
    const std::string name = fields.text("act");
    const Action* action = findAction(name);
    if (request.method != (action ? action->method : Method::Get)) {
        throw Rejection(Status::MethodNotAllowed, "the wrong method");
    }
    if (isNoticePage != (name == "notice")) throw Rejection(Status::NotFound, "the wrong page");

    if (isNoticePage) return notice();
    if (name == "syncTime") return jsonResponse({{"ret", Reply::kConfirmed}, {"time", clock_.now()}});
    if (name == "login") {
        std::string device = fields.text("u");
        return deferred({rejections_, failures_, health_}, "login", std::move(device),
                        [this, fields = std::move(fields), address = newAccounts_.addressOf(request)] {
                            return logIn(fields, address);
                        });
    }
    if (!action) throw Rejection(Status::NotFound, "no such action");

    std::string sessionHash = sha256Hex(cookieValue(request.cookies, kSessionCookie));
    const bool onlyReads = std::holds_alternative<Action::Read>(action->run);
    std::string digest = !onlyReads && fields.has("rid") ? digestOf(request) : std::string();
    // Copied first: the work below takes the hash, and arguments may be evaluated in any order.
    std::string owner = sessionHash;
    return deferred({rejections_, failures_, health_}, action->name, std::move(owner),
                    [this, action, onlyReads, fields = std::move(fields), session = std::move(sessionHash),
                     digest = std::move(digest)] {
                        return onlyReads ? read(*action, fields, session) : change(*action, fields, session, digest);
                    });
}

HttpResponse Gateway::notice() const {
    // The notice board shows only lines that are ended.
    return {.body = settings_.notice.ends_with('\n') ? settings_.notice : settings_.notice + '\n'};
}

HttpResponse Gateway::logIn(const Fields& fields, const std::string& address) {
    const std::string deviceHash = sha256Hex(fields.text("u"));
    const auto refuseUnless = [&](AddressLimit::Verdict verdict) {
        if (verdict == AddressLimit::Verdict::TooOften)
            throw Rejection(Status::TooManyRequests, "another new account from " + address);
        if (verdict == AddressLimit::Verdict::TooManyAddresses)
            throw Rejection(Status::TooManyRequests, "a new account while too many addresses are counted");
    };
    // A flood from an address over its limit is refused on a read, which leaves SQLite's writer to the players.
    if (newAccounts_.verdictOn(address, clock_.now()) != AddressLimit::Verdict::Admitted) {
        Transaction lookup(database_, Access::Read);
        if (!playerOfDevice(lookup, deviceHash)) refuseUnless(newAccounts_.verdictOn(address, clock_.now()));
    }
    const std::string token = randomToken();
    HttpResponse response = database_.writing([&] {
        Transaction transaction(database_, Access::Write);
        Arrival arrival = arrive(transaction, deviceHash, sha256Hex(token), clock_.now(), drawCode_);
        // Only a new account is counted; rolled back, it was never made.
        if (arrival.isNew) refuseUnless(newAccounts_.admit(address, clock_.now()));
        return transact(
            transaction, {transaction, fields, settings_, clock_.now(), arrival.account},
            [&](Call& call) { return login(call, arrival.isNew); }, "login");
    });
    response.setCookie = fmt::format("{}={}; Path=/; HttpOnly", kSessionCookie, token);
    return response;
}

HttpResponse Gateway::change(const Action& action, const Fields& fields, const std::string& sessionHash,
                             const std::string& digest) {
    if (action.isMostlyRead && !fields.has("rid")) {
        if (auto unchanged = answerUnchanged(action, fields, sessionHash)) return std::move(*unchanged);
    }
    std::optional<Upload> upload;
    if (action.takesUpload) {
        // A stranger's record would be parsed for nothing: the sender is known first, on a read.
        {
            Transaction lookup(database_, Access::Read);
            const auto sender = playerOfSession(lookup, sessionHash);
            requireSender(sender && fields.integer("u") == *sender);
        }
        upload = parseUpload(fields);
    }
    return database_.writing([&]() -> HttpResponse {
        Transaction transaction(database_, Access::Write);
        auto account = lockAccountBySession(transaction, sessionHash);
        requireOwner(action, fields, account);
        const UnixTime now = clock_.now();
        // A repeat waited for the account's lock, so it finds the first answer if that was committed.
        std::optional<NamedRequest> request;
        if (auto id = requestIdOf(fields))
            request = NamedRequest{account->id, std::move(*id), std::string(action.name), digest};
        if (auto first = request ? firstAnswer(transaction, *account, *request, now) : std::nullopt) {
            if (!first->isOfThatRequest) throw Rejection(Status::Conflict, "a rid that another request used");
            return jsonResponse(std::move(first->body));
        }
        const std::string requestId = request ? request->id : std::string();
        return transact(transaction, {transaction, fields, settings_, now, *account, upload ? &*upload : nullptr},
                        answeredOnce(std::move(request), std::get<Action::Change>(action.run)), action.name, requestId);
    });
}

std::int64_t Gateway::forgetExpiredAnswers(std::int64_t count) {
    return database_.writing([&] {
        Transaction transaction(database_, Access::Write);
        const std::int64_t forgotten = server::forgetExpiredAnswers(transaction, clock_.now(), count);
        transaction.commit();
        return forgotten;
    });
}

HttpResponse Gateway::read(const Action& action, const Fields& fields, const std::string& sessionHash) {
    Transaction transaction(database_, Access::Read);
    const auto sender = playerOfSession(transaction, sessionHash);
    requireSender(sender && (action.subject == Subject::AnyPlayer || fields.integer("u") == *sender));
    return responseTo(std::get<Action::Read>(action.run)({transaction, fields}));
}

std::optional<HttpResponse> Gateway::answerUnchanged(const Action& action, const Fields& fields,
                                                     const std::string& sessionHash) {
    Transaction transaction(database_, Access::Read);
    auto account = readAccountBySession(transaction, sessionHash);
    requireOwner(action, fields, account);
    const Account loaded = *account;
    Call call{transaction, fields, settings_, clock_.now(), *account};
    turnDay(call);
    const Reply reply = std::get<Action::Change>(action.run)(call);
    // A refusal undoes what it changed.
    if (reply.ret == Reply::kConfirmed && *account != loaded) return std::nullopt;
    return responseTo(reply);
}

}  // namespace tovrane::server
