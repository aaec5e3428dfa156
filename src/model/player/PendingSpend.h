#pragma once

#include <optional>
#include <string>

#include "base/Clock.h"
#include "model/StoredJson.h"

namespace tovrane {

/// A spend that the service has not answered yet. The save keeps it until an answer comes, so that a game closed in
/// the meantime asks again under the same id and hands out what was paid for.
struct PendingSpend {
    std::string rid;  ///< The request's own id, which every copy carries.
    std::string action;
    std::string url;                  ///< Signed, exactly as the first copy went.
    std::optional<std::string> form;  ///< The encoded body of an upload.
    /// Device seconds. The service keeps its answer for 10 minutes from about then.
    UnixTime first_sent = 0;
    std::string purpose;  ///< Names what settles it: the action, unless the sender named another.
    StoredJson params;    ///< The request's parameters by name, as texts, as they were sent.
    StoredJson goods;     ///< What settling needs beyond the parameters, such as which draw was paid for.

    bool operator==(const PendingSpend&) const = default;
};

}  // namespace tovrane
