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

/// The call's `info`; nothing unless it is well formed, within range and the sender's own.
std::optional<Upload> readUpload(const Call& call);

}  // namespace tovrane::server
