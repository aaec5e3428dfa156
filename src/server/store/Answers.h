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

/// How many answers the player's row holds at most. Past it, the oldest that a repeat may still ask for move to a table
/// beside the row, all but the newest `kAnswersLeftInRow` at once, so that a player who sends many pays one statement
/// for several answers, and one who sends fewer in the window never touches that table.
inline constexpr std::int64_t kAnswersKeptInRow = 16;
inline constexpr std::int64_t kAnswersLeftInRow = 8;

/// The most answers that one statement moves beside a row, whatever a row held.
inline constexpr std::int64_t kAnswersMovedAtOnce = 100;

struct KeptAnswer {
    std::string body;
    /// Whether it answered the request named alike: the same action with the same fields. An answer kept before the
    /// service knew these matches any.
    bool isOfThatRequest;
};

// The latest answers live in the account's own row, which the request has locked and the confirmation writes anyway,
// so that keeping one costs no statement of its own. The row also says until when answers that it pushed out may still
// be asked for, so that the table beside it is read only then.

/// The first answer to that id of the player's, if one was given within `kAnswerKeptFor`, however many the player
/// sent since.
std::optional<KeptAnswer> firstAnswer(Sql& sql, const Account& account, const NamedRequest& request, UnixTime now);

/// Keeps `body` as the answer to `request`, forgets the player's expired ones, moves the oldest beyond
/// `kAnswersKeptInRow` beside the row, and marks when the last of them expires.
void keepAnswer(Sql& sql, Account& account, const NamedRequest& request, UnixTime now, const std::string& body);

/// Moves, in `sql`'s transaction, the oldest answers of every row that holds more than `kAnswersMovedAtOnce` beside it,
/// leaving the newest `kAnswersLeftInRow`. For an upgrade, after which no row holds more, so that a spend moves the
/// answers beyond its row's room in one statement.
void moveCrowdedAnswers(Sql& sql);

/// Forgets, in `sql`'s transaction, the answers of at most `count` players all of whose answers have expired and at
/// most `count` expired answers that had moved beside a row, the oldest first, and says how many of whichever were
/// more.
std::int64_t forgetExpiredAnswers(Sql& sql, UnixTime now, std::int64_t count);

}  // namespace tovrane::server
