#include "core/web/WebService.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "base/Hash.h"
#include "base/Log.h"
#include "base/RandomSource.h"
#include "base/Signing.h"
#include "base/Url.h"
#include "base/Utf8.h"
#include "core/Globals.h"
#include "model/player/GameData.h"
#include "platform/net/HttpTransport.h"
#include "platform/scene/Scheduler.h"

namespace tovrane {

namespace {

constexpr std::string_view kActionPage = "cp.php";
constexpr std::string_view kNoticePage = "notice.php";
constexpr double kOverlaySeconds = 10;
constexpr int kLoggedCharacters = 300;

/// A request that may be repeated is repeated only within this time from its first copy.
constexpr double kRepeatSeconds = kOverlaySeconds;
/// The time of one copy of such a request. The service gives up on a request after 5 seconds, so one still
/// unanswered after this is lost, and asking again is the only mending.
constexpr double kAttemptSeconds = 6;
/// A request that is never repeated may still be answered after its overlay has gone.
constexpr double kLoneAttemptSeconds = 30;
constexpr double kConnectSeconds = 3;
/// The pauses before the repeats double from this, each spread by up to this fraction either way.
constexpr double kFirstRepeatSeconds = 0.5;
constexpr double kRepeatJitter = 0.5;

/// The actions that spend premium currency or something the player has once. Each request names itself with an id
/// of its own, and is repeated under that id while its overlay lasts: the service answers a repeat with the first
/// answer and charges nothing.
constexpr std::string_view kRepeatable[] = {
    "costyb",        "buyItem",        "buyHeadFrame",  "sweep",           "grap",        "getBankAward",
    "refreshXueWei", "buyXueWei",      "fightXueWei",   "startXiulian",    "upXiulian",   "buyMyLadderInfo",
    "fightLadder",   "setLadderUInfo", "upAchieve",     "updateDailyTask", "getQiriGift", "getXsGift",
    "getJoinQQfl",   "reqInvalCode1",  "getChargeGold",
};

bool isRepeatable(std::string_view action) {
    return std::ranges::find(kRepeatable, action) != std::end(kRepeatable);
}

/// 16 hexadecimal characters: no two requests of a player share them.
constexpr std::size_t kRequestIdBytes = 8;

/// Adds the player's id, and the request's own where a repeat must be told apart.
Params withPlayer(std::string_view action, Params params) {
    if (std::ranges::count(params, "u", &Param::name) == 0) params.emplace_back("u", mSerData->data.id);
    if (isRepeatable(action)) params.emplace_back("rid", randomToken(kRequestIdBytes));
    return params;
}

/// The names in ascending order. `info` stays as it is: it is signed, but travels in the body.
std::string parameterText(std::string_view action, Params params) {
    std::ranges::sort(params, {}, &Param::name);
    std::string text = fmt::format("act={}", action);
    for (const auto& [name, value] : params) {
        text += fmt::format("&{}={}", name, name == "info" ? value : percentEncode(value));
    }
    return text;
}

std::string masked(std::string url, const std::string& installationId) {
    url.erase(url.rfind('=') + 1).append("***");
    const std::string secret = percentEncode(installationId);
    if (const auto at = url.rfind(secret); at != std::string::npos) url.replace(at, secret.size(), "***");
    return url;
}

auto decodedFor(std::string_view action, WebService::Effect effect) {
    return [action = std::string(action), effect = std::move(effect)](const std::string& body) {
        const std::optional<Json> reply = parseJson(body);
        try {
            if (!reply || !reply->is_object()) throw MalformedReply("it is not a JSON object");
            effect(Reply(*reply));
        } catch (const MalformedReply& fault) {
            logging::warn("{}: ignored the reply, as {}", action, fault.what());
        }
    };
}

/// One request until it is answered, or until it may no longer be repeated.
struct Exchange {
    HttpTransport& transport;
    const Clock& clock;
    RandomSource& random;
    std::string action;
    HttpRequest request;
    std::function<void(const std::string& body)> handle;
    WebService::Failure failed;
    bool isRepeatable;
    /// Empty for a request that shows no overlay.
    LoadingHold overlay;
    UnixTime firstSent = clock.now();
    bool mayRepeat = isRepeatable;
    bool isAttemptOpen = false;
    double nextPause = kFirstRepeatSeconds;
};

/// The frames measure the window, and so does the device's clock: no frames run while the game is in the background,
/// though the transport's replies still come and its time limits still pass. The clock counts whole seconds, so it
/// may allow one more; the frames cut the window first.
bool mayRepeatNow(const Exchange& exchange) {
    return exchange.mayRepeat && exchange.clock.now() - exchange.firstSent <= kRepeatSeconds;
}

void endRepeats(Exchange& exchange) {
    exchange.mayRepeat = false;
    exchange.overlay.release();
}

/// Spreads the repeats of players who lost the service at the same moment.
double jittered(double pause, RandomSource& random) {
    return pause * (1 - kRepeatJitter + 2 * kRepeatJitter * random.real());
}

void transmit(const std::shared_ptr<Exchange>& exchange) {
    exchange->isAttemptOpen = true;
    exchange->transport.send(exchange->request, [exchange](const HttpResponse& response) {
        exchange->isAttemptOpen = false;
        if (response.transportError || response.status != 200) {
            if (response.transportError)
                logging::warn("{}: {}", exchange->action, *response.transportError);
            else
                logging::warn("{}: status {}", exchange->action, response.status);
            // Only a lost answer or a fault of the service's may be mended by asking again; a refusal stays one.
            const bool mayMend = response.transportError || response.status >= 500;
            if (mayMend && mayRepeatNow(*exchange)) {
                const double pause = std::exchange(exchange->nextPause, exchange->nextPause * 2);
                return mSchedule->afterDetached(jittered(pause, exchange->random), [exchange] {
                    mayRepeatNow(*exchange) ? transmit(exchange) : endRepeats(*exchange);
                });
            }
            // After a failure the overlay stays until its time is up, or, past that, until the last repeat has failed.
            if (exchange->isRepeatable && !mayRepeatNow(*exchange)) endRepeats(*exchange);
            if (exchange->failed) exchange->failed(response.transportError ? 0 : response.status);
            return;
        }

        endRepeats(*exchange);
        logging::info("{}: {}", exchange->action, SubStringUTF8(response.body, 1, kLoggedCharacters));
        exchange->handle(response.body);
    });
}

}  // namespace

std::string Param::wholeNumberText(double number) {
    return fmt::format("{:.0f}", number);
}

void WebService::get(std::string_view action, Params params, Effect effect, Overlay overlay, Failure failed) {
    const std::string query = parameterText(action, withPlayer(action, std::move(params)));
    send(action, {urlOf(kActionPage, query, query)}, overlay, decodedFor(action, std::move(effect)), std::move(failed));
}

void WebService::post(std::string_view action, Params params, const std::string& info, Effect effect, Overlay overlay) {
    params = withPlayer(action, std::move(params));
    const std::string query = parameterText(action, params);
    params.emplace_back("info", info);
    send(action, {urlOf(kActionPage, query, parameterText(action, params)), "info=" + percentEncode(info)}, overlay,
         decodedFor(action, std::move(effect)));
}

void WebService::askTime(Effect effect) {
    const std::string query = parameterText("syncTime", {});
    send("syncTime", {urlOf(kActionPage, query, query)}, Overlay::None, decodedFor("syncTime", std::move(effect)));
}

void WebService::askNotice(std::function<void(const std::string& text)> show) {
    const std::string query = parameterText("notice", {{"pt", 0}, installation()});
    send("notice", {urlOf(kNoticePage, query, query)}, Overlay::None, std::move(show));
}

void WebService::spend(GameData& game, Spend spend, Shown then) {
    std::string purpose = spend.purpose.empty() ? spend.action : std::move(spend.purpose);
    const auto settler = settlers_.find(purpose);
    if (settler == settlers_.end()) throw std::logic_error("nothing settles the spends of " + purpose);

    Params params = withPlayer(spend.action, std::move(spend.params));
    Json sent = Json::object();
    for (const auto& [name, value] : params) sent[name] = value;
    Json goods = Json::object();
    for (const auto& [name, value] : spend.goods) goods[name] = value;
    PendingSpend pending{.rid = sent.value("rid", ""),
                         .action = spend.action,
                         .first_sent = host_.clock.now(),
                         .purpose = purpose,
                         .params = {dumpJson(sent)},
                         .goods = {dumpJson(goods)}};

    const std::string query = parameterText(spend.action, params);
    HttpRequest request{urlOf(kActionPage, query, query)};
    if (spend.info) {
        params.emplace_back("info", *spend.info);
        request = {urlOf(kActionPage, query, parameterText(spend.action, params)),
                   "info=" + percentEncode(*spend.info)};
    }
    pending.url = request.url;
    pending.form = request.form;
    game.pending_spends.push_back(pending);
    game.save();

    const Effect effect = [&game, settle = settler->second, pending, then = std::move(then)](const Reply& reply) {
        const auto held = std::ranges::find(game.pending_spends, pending.rid, &PendingSpend::rid);
        if (held == game.pending_spends.end()) return;
        game.pending_spends.erase(held);
        std::any settled;
        try {
            settled = settle(game, pending, reply);
        } catch (const MalformedReply& fault) {
            logging::warn("{}: settled with no change, as {}", pending.action, fault.what());
        }
        game.save();
        if (then) then(reply, settled);
    };
    send(spend.action, std::move(request), Overlay::Shown, decodedFor(spend.action, effect));
}

void WebService::settleWith(std::string purpose, Settler settler) {
    settlers_.insert_or_assign(std::move(purpose), std::move(settler));
}

void WebService::resumeSpends(GameData& /*game*/) {}

std::string spendValue(const StoredJson& values, std::string_view name) {
    const std::optional<Json> json = parseJson(values.text);
    if (!json || !json->is_object()) return {};
    const Json& value = memberOf(*json, name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

double spendNumber(const StoredJson& values, std::string_view name) {
    const std::string text = spendValue(values, name);
    const std::optional<Json> json = parseJson(text);
    const std::optional<double> number = json ? numberOf(*json) : std::nullopt;
    return number.value_or(0);
}

Param WebService::deviceTime(std::string_view name) const {
    return {name, host_.clock.now()};
}

std::string WebService::urlOf(std::string_view page, const std::string& query, const std::string& signedText) const {
    return fmt::format("{}{}?{}&key={}", host_.WEB_HOST, page, query, getSecretKey(signedText));
}

void WebService::send(std::string_view action, HttpRequest request, Overlay overlay, BodyHandler handle,
                      Failure failed) {
    logging::info("{}", masked(request.url, host_.installationId));

    const bool mayRepeat = overlay == Overlay::Shown && isRepeatable(action);
    request.timeLimit = mayRepeat ? kAttemptSeconds : kLoneAttemptSeconds;
    request.connectLimit = kConnectSeconds;
    const auto exchange =
        std::make_shared<Exchange>(Exchange{host_.transport, host_.clock, host_.random, std::string(action),
                                            std::move(request), std::move(handle), std::move(failed), mayRepeat});
    if (overlay == Overlay::Shown) {
        exchange->overlay = mUIManager->holdLoadingHUD(mayRepeat ? kRepeatSeconds + kAttemptSeconds : kOverlaySeconds);
    }
    // Repeats start only while the overlay's own time lasts, and the one then under way keeps the overlay until it
    // ends: once the overlay is gone, the player may ask again under a new id, and nothing of this one is sent.
    if (mayRepeat) {
        mSchedule->afterDetached(kRepeatSeconds, [exchange] {
            exchange->mayRepeat = false;
            if (!exchange->isAttemptOpen) endRepeats(*exchange);
        });
    }
    transmit(exchange);
}

}  // namespace tovrane
