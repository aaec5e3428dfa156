// Plays a script of requests against a fresh service, in which players 1 and 2 are logged in with the installation
// identifiers "a" and "b". The first character of each line says what the rest is:
//   !      a request target, sent as it stands
//   +      (ignored) five hours pass
//   other  a query, signed and sent by player 1 when that character is odd and by player 2 when it is even;
//          after a tab follows the record of an upload
// No script may earn a server error, an unreadable reply or a negative balance.

#include <array>
#include <cstdint>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "base/Failure.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Signing.h"
#include "base/Url.h"
#include "server/Gateway.h"

namespace tovrane::server {
namespace {

constexpr UnixTime kStart = 1'800'000'000;
constexpr UnixTime kFiveHours = 5 * 3600;

HttpRequest signedRequest(const std::string& line) {
    const auto tab = line.find('\t');
    const std::string query = line.substr(0, tab);
    const std::string page = query.starts_with("act=notice") ? "/notice.php?" : "/cp.php?";
    if (tab == std::string::npos) return {.target = page + query + "&key=" + getSecretKey(query)};

    const std::string info = line.substr(tab + 1);
    const std::string covered = std::string(query).insert(std::min(query.find('&'), query.size()), "&info=" + info);
    return {.method = Method::Post,
            .target = page + query + "&key=" + getSecretKey(covered),
            .body = "info=" + percentEncode(info)};
}

class Playground {
public:
    Playground() {
        play("1act=login&u=a");
        play("2act=login&u=b");
    }

    void play(const std::string& line) {
        if (line.empty()) return;
        if (line[0] == '+') return clock_.advance(kFiveHours);
        std::string& cookie = cookies_[line[0] & 1];
        HttpRequest request = line[0] == '!' ? HttpRequest{.target = line.substr(1)} : signedRequest(line.substr(1));
        request.cookies = cookie;

        const Answer answer = gateway_.answer(request);
        const auto* work = std::get_if<DeferredResponse>(&answer);
        const HttpResponse response = work ? (*work)() : std::get<HttpResponse>(answer);
        if (!response.setCookie.empty()) cookie = response.setCookie;

        // The database refuses a negative balance, which would show here as a server error.
        require(response.status < Status::InternalError, "a server error");
        if (response.status == Status::Ok && request.target.starts_with("/cp.php")) {
            require(parseJson(response.body).has_value(), "a reply that the game cannot read");
        }
    }

private:
    ManualClock clock_{kStart};
    Gateway gateway_{":memory:", clock_, {.welfare = {.yb = 20'000}}};
    std::array<std::string, 2> cookies_;
};

}  // namespace
}  // namespace tovrane::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    tovrane::logging::setLevel(tovrane::logging::Level::Error);
    tovrane::server::Playground playground;
    std::istringstream script(std::string(bytes, bytes + size));
    for (std::string line; std::getline(script, line);) playground.play(line);
    return 0;
}
