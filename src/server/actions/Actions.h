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
};

/// Null when there is none of that name.
const Action* findAction(std::string_view name);

}  // namespace tovrane::server
