#include "core/web/WebService.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Signing.h"
#include "base/Url.h"
#include "base/Utf8.h"
#include "core/Globals.h"
#include "platform/net/HttpTransport.h"

namespace tovrane {

namespace {

constexpr std::string_view kActionPage = "cp.php";
constexpr std::string_view kNoticePage = "notice.php";
constexpr double kOverlaySeconds = 10;
constexpr int kLoggedCharacters = 300;

Params withPlayer(Params params) {
    if (std::ranges::count(params, "u", &Param::name) == 0) params.emplace_back("u", mSerData->data.id);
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

}  // namespace

std::string Param::wholeNumberText(double number) {
    return fmt::format("{:.0f}", number);
}

void WebService::get(std::string_view action, Params params, Effect effect, Overlay overlay) {
    const std::string query = parameterText(action, withPlayer(std::move(params)));
    send(action, {urlOf(kActionPage, query, query)}, overlay, decodedFor(action, std::move(effect)));
}

void WebService::post(std::string_view action, Params params, const std::string& info, Effect effect, Overlay overlay) {
    params = withPlayer(std::move(params));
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

Param WebService::deviceTime(std::string_view name) const {
    return {name, host_.clock.now()};
}

std::string WebService::urlOf(std::string_view page, const std::string& query, const std::string& signedText) const {
    return fmt::format("{}{}?{}&key={}", host_.WEB_HOST, page, query, getSecretKey(signedText));
}

void WebService::send(std::string_view action, HttpRequest request, Overlay overlay, BodyHandler handle) {
    if (overlay == Overlay::Shown) mUIManager->showLoadingHUD(kOverlaySeconds);
    logging::info("{}", masked(request.url, host_.installationId));

    host_.transport.send(std::move(request), [action = std::string(action), overlay,
                                              handle = std::move(handle)](const HttpResponse& response) {
        // After a failure the overlay stays until its time is up.
        if (response.transportError) return logging::warn("{}: {}", action, *response.transportError);
        if (response.status != 200) return logging::warn("{}: status {}", action, response.status);

        if (overlay == Overlay::Shown) mUIManager->hideLoadingHUD();
        logging::info("{}: {}", action, SubStringUTF8(response.body, 1, kLoggedCharacters));
        handle(response.body);
    });
}

}  // namespace tovrane
