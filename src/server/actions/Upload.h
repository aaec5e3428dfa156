#pragma once

#include <optional>
#include <string>

#include "model/save/PlayerSnapshot.h"
#include "server/actions/Call.h"

namespace tovrane::server {

/// A snapshot that is safe to hand to other players.
struct Upload {
    PlayerSnapshot snapshot;
    /// Written anew from what was read, so that nothing unchecked is passed on.
    std::string json;
};

/// The request's `info`, written anew; nothing unless it is well formed and within range. Read before the writer's
/// turn, as it is most of an upload's work.
std::optional<Upload> parseUpload(const Fields& fields);

/// The call's upload; null unless there is one and it is the sender's own, with nothing that the sender lacks.
const Upload* readUpload(const Call& call);

}  // namespace tovrane::server
