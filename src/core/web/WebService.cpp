#include "core/web/WebService.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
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
#include "core/web/Copies.h"
#include "model/player/GameData.h"
#include "platform/net/HttpTransport.h"
#include "platform/scene/Scheduler.h"

namespace tovrane {

/// What the spends of this run share with their callbacks, which may outlive the frame.
struct SpendBook {
    std::map<std::string, Settler, std::less<>> settlers;
    /// The ids of the spends whose copies are under way, so that none is resumed twice.
    std::set<std::string, std::less<>> underWay;
    /// How many requests of each action are under way.
    std::map<std::string, int, std::less<>> actionsUnderWay;
    std::shared_ptr<RandomSource> jitter;
};

namespace {

constexpr std::string_view kActionPage = "cp.php";
constexpr std::string_view kNoticePage = "notice.php";
constexpr double kOverlaySeconds = 10;

/// The actions that spend premium currency or something the player has once, which go as spends, and the grants'
/// pages. Each request names itself with an id of its own, and is repeated under that id until it is answered: the
/// service answers a repeat with the first answer and charges nothing.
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

enum class RequestId { Named, ByAction };

/// Adds the player's id, and the request's own where a repeat must be told apart.
Params withPlayer(std::string_view action, Params params, RequestId id = RequestId::ByAction) {
    if (std::ranges::count(params, "u", &Param::name) == 0) params.emplace_back("u", mSerData->data.id);
    if (id == RequestId::Named || isRepeatable(action)) params.emplace_back("rid", randomToken(kRequestIdBytes));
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

/// A body that is not a JSON object, or whose fields the effect cannot read, changes nothing; the sender hears of it as
/// of a failure with status 200.
auto decodedFor(std::string_view action, WebService::Effect effect, WebService::Failure failed = {}) {
    return [action = std::string(action), effect = std::move(effect),
            failed = std::move(failed)](const std::string& body) {
        const std::optional<Json> reply = parseJson(body);
        try {
            if (!reply || !reply->is_object()) throw MalformedReply("it is not a JSON object");
            effect(Reply(*reply));
        } catch (const MalformedReply& fault) {
            logging::warn("{}: ignored the reply, as {}", action, fault.what());
            if (failed) failed(200);
        }
    };
}

constexpr std::string_view kSlowTip = "网络较慢，服务器确认后将自动完成";
constexpr std::string_view kUnconfirmedTip = "未能确认本次操作，请稍后查看";
constexpr std::string_view kRefusedTip = "操作未成功，没有扣除任何费用";

/// Takes the spend out of the save once, and says whether it was still there.
bool takeOut(GameData& game, std::string_view rid) {
    const auto held = std::ranges::find(game.pending_spends, rid, &PendingSpend::rid);
    if (held == game.pending_spends.end()) return false;
    game.pending_spends.erase(held);
    return true;
}

/// The copies of a spend until the service answers, and then its settling, exactly once.
void settleWhenAnswered(const std::weak_ptr<SpendBook>& weakBook, const Host& host, GameData& game, PendingSpend spend,
                        LoadingHold overlay, WebService::Shown then) {
    const auto shared = weakBook.lock();
    if (!shared || !shared->underWay.insert(spend.rid).second) return;

    HttpRequest request{spend.url, spend.form};
    Copies copies{host.transport, host.clock, shared->jitter, spend.action, std::move(request), true, spend.first_sent};
    copies.answered = [weakBook, &game, spend, overlay, then = std::move(then)](const std::string& body) mutable {
        const std::optional<Json> json = parseJson(body);
        if (!json || !json->is_object()) return false;
        overlay.release();
        const auto book = weakBook.lock();
        if (!book) return true;
        book->underWay.erase(spend.rid);
        // The state that sent it may have been replaced since, by a new game: then there is nothing to settle.
        if (!takeOut(game, spend.rid)) return true;
        std::any settled;
        // The goods are the game's to give; what the answer did to the service's record, the record that the latest
        // login brought holds already if the service acted before it.
        const ServerRecord record = mSerData->data;
        try {
            settled = book->settlers.at(spend.purpose)(game, spend, Reply(*json));
        } catch (const MalformedReply& fault) {
            logging::warn("{}: settled with no change, as {}", spend.action, fault.what());
        }
        if (const std::optional<double> at = numberOf(memberOf(*json, "at")); at && *at < record.loginTime) {
            mSerData->data = record;
            fire(GameEvent::EVENT_REFRESH_GOLD);
        }
        game.save();
        try {
            if (then) then(Reply(*json), settled);
        } catch (const MalformedReply& fault) {
            logging::warn("{}: the screen showed none of it, as {}", spend.action, fault.what());
        }
        return true;
    };
    copies.gaveUp = [weakBook, &game, rid = spend.rid, overlay](GiveUp why, int /*status*/) mutable {
        overlay.release();
        const auto book = weakBook.lock();
        if (!book) return;
        book->underWay.erase(rid);
        if (!takeOut(game, rid)) return;
        game.save();
        showTip(std::string(why == GiveUp::Refused ? kRefusedTip : kUnconfirmedTip));
    };
    sendCopies(std::move(copies));
}

/// A source of its own for the pauses between copies, so that a bad link shifts none of the rules' draws.
std::shared_ptr<RandomSource> jitterFor(const Host& host) {
    const std::uint64_t seed =
        std::hash<std::string>{}(host.installationId) ^ static_cast<std::uint64_t>(host.clock.now());
    return std::make_shared<SeededRandom>(seed);
}

}  // namespace

std::string Param::wholeNumberText(double number) {
    return fmt::format("{:.0f}", number);
}

void WebService::get(std::string_view action, Params params, Effect effect, Overlay overlay, Failure failed) {
    const std::string query = parameterText(action, withPlayer(action, std::move(params)));
    send(action, {urlOf(kActionPage, query, query)}, overlay, decodedFor(action, std::move(effect), failed),
         std::move(failed));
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

WebService::WebService(const Host& host) : host_(host), book_(std::make_shared<SpendBook>()) {
    book_->jitter = jitterFor(host);
}

WebService::~WebService() = default;

void WebService::spend(GameData& game, Spend spend, Shown then) {
    std::string purpose = spend.purpose.empty() ? spend.action : std::move(spend.purpose);
    if (!book_->settlers.contains(purpose)) throw std::logic_error("nothing settles the spends of " + purpose);

    Params params = withPlayer(spend.action, std::move(spend.params), RequestId::Named);
    Json sent = Json::object();
    for (const auto& [name, value] : params) sent[name] = value;
    Json goods = Json::object();
    for (const auto& [name, value] : spend.goods) goods[name] = value;
    PendingSpend pending{.rid = sent.value("rid", ""),
                         .action = spend.action,
                         .first_sent = host_.clock.now(),
                         .purpose = std::move(purpose),
                         .params = {dumpJson(sent)},
                         .goods = {dumpJson(goods)}};

    const std::string query = parameterText(spend.action, params);
    pending.url = urlOf(kActionPage, query, query);
    if (spend.info) {
        params.emplace_back("info", *spend.info);
        pending.url = urlOf(kActionPage, query, parameterText(spend.action, params));
        pending.form = "info=" + percentEncode(*spend.info);
    }
    logging::info("{}", masked(pending.url, host_.installationId));
    // Kept before it is sent: a game closed while it is under way asks again when it next logs in.
    game.pending_spends.push_back(pending);
    game.save();

    // The overlay keeps its own time; a spend still unanswered then goes on behind the game, and the player is told.
    mSchedule->afterDetached(kOverlaySeconds, [book = std::weak_ptr(book_), rid = pending.rid] {
        const auto kept = book.lock();
        if (kept && kept->underWay.contains(rid)) showTip(std::string(kSlowTip));
    });
    settleWhenAnswered(book_, host_, game, std::move(pending), mUIManager->holdLoadingHUD(kOverlaySeconds),
                       std::move(then));
}

bool WebService::isUnderWay(std::string_view action) const {
    return book_->actionsUnderWay.contains(action);
}

void WebService::settleWith(std::string purpose, Settler settler) {
    book_->settlers.insert_or_assign(std::move(purpose), std::move(settler));
}

void WebService::resumeSpends(GameData& game) {
    for (const PendingSpend& pending : std::vector(game.pending_spends)) {
        if (!book_->settlers.contains(pending.purpose)) {
            logging::error("{}: nothing settles the spends of {}", pending.action, pending.purpose);
            continue;
        }
        // Only a request to this service, as this game would have made it, is sent again from the save.
        if (!pending.url.starts_with(fmt::format("{}{}?", host_.WEB_HOST, kActionPage))) {
            logging::error("{}: left a spend that was not addressed to this service", pending.action);
            continue;
        }
        logging::info("{}: asked again for the answer to {}", pending.action, pending.rid);
        settleWhenAnswered(book_, host_, game, pending, {}, {});
    }
}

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

    LoadingHold hold;
    if (overlay == Overlay::Shown) hold = mUIManager->holdLoadingHUD(kOverlaySeconds);
    Copies copies{host_.transport,     host_.clock,        book_->jitter,
                  std::string(action), std::move(request), isRepeatable(action)};
    ++book_->actionsUnderWay[copies.action];
    const auto ended = [book = std::weak_ptr(book_), name = copies.action] {
        if (const auto kept = book.lock(); kept && --kept->actionsUnderWay[name] == 0)
            kept->actionsUnderWay.erase(name);
    };
    // An answer lifts the overlay, whatever its body; after a failure the overlay stays until its time is up.
    copies.answered = [hold, ended, handle = std::move(handle)](const std::string& body) mutable {
        hold.release();
        ended();
        handle(body);
        return true;
    };
    copies.gaveUp = [ended, failed = std::move(failed)](GiveUp, int status) {
        ended();
        if (failed) failed(status);
    };
    sendCopies(std::move(copies));
}

}  // namespace tovrane
