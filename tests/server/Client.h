#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace tovrane::server {

struct Response {
    /// 0 when no response came.
    long status = 0;
    std::string body;

    Json json() const { return parseJson(body).value_or(nullptr); }
    /// Null unless the status is 200.
    Json ret() const { return memberOf(json(), "ret"); }
    Json data() const { return memberOf(json(), "data"); }
};

/// One installation of the game, talking real HTTP.
class Client {
public:
    Client(std::string serviceUrl, std::string installationId);

    /// Another connection of this installation, with the same cookie.
    Client twin(std::string serviceUrl) const;

    /// Returns the player record, and remembers the id in it.
    Json login();

    /// Sends `parameters`, which start with the action's name, followed by the player's id.
    Response send(const std::string& parameters);
    /// The `data` of a `send` that must be confirmed.
    Json confirmed(const std::string& parameters);
    Response upload(const std::string& action, const std::string& r, const std::string& info);

    /// Signs the query as it is.
    Response sendSigned(const std::string& query, const std::string& page = "cp.php");
    /// Signs nothing. A POST when there is a form.
    Response fetch(const std::string& target, const std::string& form = {});

    std::string url;
    std::string installation;
    std::int64_t id = 0;
    /// Sent with every request, such as "X-Forwarded-For: 192.0.2.1".
    std::vector<std::string> headers;

private:
    std::unique_ptr<void, void (*)(void*)> curl_;
};

}  // namespace tovrane::server
