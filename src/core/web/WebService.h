#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Host.h"
#include "core/web/Reply.h"
#include "model/StoredJson.h"

namespace tovrane {

struct GameData;
struct HttpRequest;
struct PendingSpend;
struct SpendBook;

struct Param {
    Param(std::string_view key, std::string text) : name(key), value(std::move(text)) {}
    /// Written as a whole number.
    template <class Number>
    requires std::is_arithmetic_v<Number> Param(std::string_view key, Number number)
        : name(key), value(wholeNumberText(static_cast<double>(number))) {}

    static std::string wholeNumberText(double number);

    std::string name;
    std::string value;
};
using Params = std::vector<Param>;

enum class Overlay { Shown, None };

/// What a spend does for the player once the service has answered it: the goods, their tips, the refresh events and
/// the save. It runs exactly once for each spend, for every answer that is a JSON object whatever its `ret`, in this
/// run or a later one and whichever screen is open, so it touches no screen. A reply whose fields it cannot read
/// (`MalformedReply`) settles the spend with no change. It returns what the asking screen may show of it, such as the
/// items won, or nothing.
using Settler = std::function<std::any(GameData& game, const PendingSpend& spend, const Reply& reply)>;

/// One spend: an action that takes premium currency, or something the player has once.
struct Spend {
    std::string action;
    Params params;
    /// The record of an upload, which travels as a form field.
    std::optional<std::string> info;
    /// Names the settler; the action when empty, as for every action but the three kinds of `costyb`.
    std::string purpose;
    /// What settling needs beyond the parameters, kept with the spend and never sent.
    Params goods;
};

/// The one frame of every request: a sender states only its action, its parameters and the reply's effect.
///
/// The effect runs for every reply that is a JSON object, whatever its `ret`, and also when the sender's screen has
/// closed: it may hold the game state, but a node only weakly. Other outcomes are logged and change nothing.
class WebService {
public:
    using Effect = std::function<void(const Reply&)>;
    /// What a screen does with a spend's answer once it is settled: `settled` is what its settler returned.
    using Shown = std::function<void(const Reply& reply, const std::any& settled)>;
    /// Hears of a request that got no answer that it could read: the status, 0 when none came, 200 for a body that is
    /// not a JSON object or whose fields the effect could not read.
    using Failure = std::function<void(int status)>;

    explicit WebService(const Host& host);
    ~WebService();

    /// Adds `u`, the player's id, unless `params` has one.
    void get(std::string_view action, Params params, Effect effect, Overlay overlay = Overlay::Shown,
             Failure failed = {});
    /// An upload: `info` travels as a form field, signed with the rest.
    void post(std::string_view action, Params params, const std::string& info, Effect effect,
              Overlay overlay = Overlay::Shown);

    /// Sends a spend under an id of its own, behind the overlay, and keeps it in the save of `game` until the service
    /// answers; asks again under that id until then, in this run or, after `resumeSpends`, a later one. The answer goes
    /// to the settler of the spend's purpose, then to `then`, which runs in this run only and holds a node only weakly:
    /// the screen's redraw, or what the answer starts on it.
    void spend(GameData& game, Spend spend, Shown then = {});
    /// Says what settles the spends of `purpose`. Each purpose has one settler, given before any spend of it is sent
    /// or resumed.
    void settleWith(std::string purpose, Settler settler);
    /// Asks again for the answers to the spends that the save of `game` still holds, as a game started anew does once
    /// it has logged in.
    void resumeSpends(GameData& game);

    /// Whether a request of `action` has been sent and has neither been answered nor given up.
    bool isUnderWay(std::string_view action) const;

    /// The two requests that need no login, and show no overlay.
    void askTime(Effect effect);
    void askNotice(std::function<void(const std::string& text)> show);

    /// The device's clock as a parameter.
    Param deviceTime(std::string_view name = "t") const;
    /// `u` for the actions that are addressed by the installation instead of the player.
    Param installation() const { return {"u", host_.installationId}; }

private:
    using BodyHandler = std::function<void(const std::string& body)>;

    std::string urlOf(std::string_view page, const std::string& query, const std::string& signedText) const;
    void send(std::string_view action, HttpRequest request, Overlay overlay, BodyHandler handle, Failure failed = {});

    const Host& host_;
    std::shared_ptr<SpendBook> book_;
};

/// A parameter or a good of a pending spend, by name; empty when it has none.
std::string spendValue(const StoredJson& values, std::string_view name);
/// The same as a number; 0 when it has none or it is not one.
double spendNumber(const StoredJson& values, std::string_view name);

}  // namespace tovrane
