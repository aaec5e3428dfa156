#pragma once

#include <cstdint>
#include <optional>

#include "base/Clock.h"
#include "server/Settings.h"
#include "server/http/Fields.h"
#include "server/http/JsonText.h"
#include "server/store/Account.h"

namespace tovrane::server {

class Sql;
struct Upload;

/// What an action has to work with. The sender is known to own `account`, which is locked and already on the present
/// day. Changes to it are saved, and the transaction committed, only when the action confirms: a refusal undoes all.
struct Call {
    Sql& sql;
    const Fields& fields;
    const Settings& settings;
    UnixTime now;
    Account& account;
    /// For an action that takes an upload, what `parseUpload` made of it, if anything.
    const Upload* upload = nullptr;
};

/// What an action that only reads has to work with. It takes no lock, and so waits for nobody.
struct Query {
    Sql& sql;
    const Fields& fields;
};

struct Reply {
    static constexpr int kConfirmed = 1;

    int ret;
    JsonText data;
    /// Whether the list in `data` stops short of all there is, so that the game should ask again.
    bool more = false;
    /// When the service acted on a request that named itself, in its seconds: a game that logged in since, and asks
    /// again, can tell whether its login's record already held what the answer did.
    std::optional<UnixTime> at;
};

inline Reply confirm(JsonText data = {}) {
    return {Reply::kConfirmed, std::move(data)};
}

inline Reply refuse(int ret = 0, JsonText data = {}) {
    return {ret, std::move(data)};
}

}  // namespace tovrane::server
