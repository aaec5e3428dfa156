#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Clock.h"

namespace tovrane::server {

class Sql;

/// A request that names itself, so that the service can tell its repeats.
struct NamedRequest {
    std::int64_t player;
    std::string id;
};

/// How long a first answer is kept for its repeats. The game repeats for seconds only.
inline constexpr UnixTime kAnswerKeptFor = kSecondsPerDay;

/// The body of the first answer to that request, if one was kept.
std::optional<std::string> firstAnswer(Sql& sql, const NamedRequest& request);

/// Keeps `body` as the answer to `request`, and forgets the player's answers that are older than `kAnswerKeptFor`.
void keepAnswer(Sql& sql, const NamedRequest& request, UnixTime now, const std::string& body);

}  // namespace tovrane::server
