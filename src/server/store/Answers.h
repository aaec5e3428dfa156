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
    /// The action, and a digest of the fields that a repeat sends unchanged, which tell another request under that id.
    std::string action;
    std::string digest;
};

/// How long a first answer is kept for its repeats. The game repeats for seconds only.
inline constexpr UnixTime kAnswerKeptFor = 10 * 60;

/// How many answers a player keeps at most; a newer one pushes out the oldest.
inline constexpr std::int64_t kAnswersKeptPerPlayer = 32;

struct KeptAnswer {
    std::string body;
    /// Whether it answered the request named alike: the same action with the same fields. An answer kept before the
    /// service knew these matches any.
    bool isOfThatRequest;
};

/// The first answer to that id of the player's, if one was given within `kAnswerKeptFor`. Forgets one given before.
std::optional<KeptAnswer> firstAnswer(Sql& sql, const NamedRequest& request, UnixTime now);

/// Keeps `body` as the answer to `request`, and forgets the player's oldest beyond `kAnswersKeptPerPlayer`.
void keepAnswer(Sql& sql, const NamedRequest& request, UnixTime now, const std::string& body);

/// Forgets at most `count` answers of any player that are older than `kAnswerKeptFor`, and says how many it forgot.
std::int64_t forgetExpiredAnswers(Sql& sql, UnixTime now, std::int64_t count);

}  // namespace tovrane::server
