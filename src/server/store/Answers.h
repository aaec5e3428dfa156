#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Clock.h"

namespace tovrane::server {

class Sql;
struct Account;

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

/// How many answers a player keeps at most; a newer one pushes out the oldest. A game has only a few requests under
/// way at once, and each is repeated for seconds.
inline constexpr std::int64_t kAnswersKeptPerPlayer = 8;

struct KeptAnswer {
    std::string body;
    /// Whether it answered the request named alike: the same action with the same fields. An answer kept before the
    /// service knew these matches any.
    bool isOfThatRequest;
};

// The answers live in the account's own row, which the request has locked and the confirmation writes anyway, so that
// keeping one costs no statement of its own.

/// The first answer to that id of the player's, if one was given within `kAnswerKeptFor`.
std::optional<KeptAnswer> firstAnswer(const Account& account, const NamedRequest& request, UnixTime now);

/// Keeps `body` as the answer to `request`, forgets the player's expired ones and the oldest beyond
/// `kAnswersKeptPerPlayer`, and marks when the last of them expires.
void keepAnswer(Account& account, const NamedRequest& request, UnixTime now, const std::string& body);

/// Forgets the answers of at most `count` players all of whose answers have expired, and says how many players.
std::int64_t forgetExpiredAnswers(Sql& sql, UnixTime now, std::int64_t count);

}  // namespace tovrane::server
