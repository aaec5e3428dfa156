#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Host.h"
#include "core/web/Reply.h"

namespace tovrane {

struct HttpRequest;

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

/// The one frame of every request: a sender states only its action, its parameters and the reply's effect.
///
/// The effect runs for every reply that is a JSON object, whatever its `ret`, and also when the sender's screen has
/// closed: it may hold the game state, but a node only weakly. Other outcomes are logged and change nothing.
class WebService {
public:
    using Effect = std::function<void(const Reply&)>;

    explicit WebService(const Host& host) : host_(host) {}

    /// Adds `u`, the player's id, unless `params` has one.
    void get(std::string_view action, Params params, Effect effect, Overlay overlay = Overlay::Shown);
    /// An upload: `info` travels as a form field, signed with the rest.
    void post(std::string_view action, Params params, const std::string& info, Effect effect,
              Overlay overlay = Overlay::Shown);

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
    void send(std::string_view action, HttpRequest request, Overlay overlay, BodyHandler handle);

    const Host& host_;
};

}  // namespace tovrane
