#pragma once

#include <string_view>
#include <variant>

#include "server/actions/Call.h"

namespace tovrane::server {

/// What a request's `u` names.
enum class Subject { OwnId, OwnInstallation, AnyPlayer };

/// An action for players who are logged in.
struct Action {
    using Change = Reply (*)(Call&);
    using Read = Reply (*)(const Query&);

    std::string_view name;
    std::variant<Change, Read> run;
    Subject subject = Subject::OwnId;
    Method method = Method::Get;
    /// For a change that mostly changes nothing, and that writes nothing but the account: it runs first on what the
    /// database holds, without a lock or the writer, and is done again as a change only when it would alter the
    /// account. A repeat that names itself is always a change, so that its answer is kept.
    bool isMostlyRead = false;
    /// For a change whose `info` is a player's snapshot, which is read before the writer's turn.
    bool takesUpload = false;
};

/// Null when there is none of that name.
const Action* findAction(std::string_view name);

}  // namespace tovrane::server
