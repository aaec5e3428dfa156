#include "server/store/Answers.h"

#include "server/store/Sql.h"

namespace tovrane::server {
namespace {

struct Kept {
    std::int64_t id;
    std::string action, digest;
    std::int64_t answeredAt;
    std::string body;
};

struct Forgotten {
    std::int64_t id;
};

}  // namespace

std::optional<KeptAnswer> firstAnswer(Sql& sql, const NamedRequest& request, UnixTime now) {
    auto row = sql.first<Kept, std::int64_t, std::string, std::string, std::int64_t, std::string>(
        "SELECT id, action, digest, answered_at, body FROM answers WHERE player = ? AND request = ?", request.player,
        request.id);
    if (!row) return std::nullopt;
    // Expiry is exact, whenever the sweep comes; the id is free again for the answer that follows.
    if (row->answeredAt < now - kAnswerKeptFor) {
        sql.execute("DELETE FROM answers WHERE id = ?", row->id);
        return std::nullopt;
    }
    const bool isOfThatRequest =
        row->action.empty() || (row->action == request.action && row->digest == request.digest);
    return KeptAnswer{std::move(row->body), isOfThatRequest};
}

void keepAnswer(Sql& sql, const NamedRequest& request, UnixTime now, const std::string& body) {
    sql.execute("INSERT INTO answers (player, request, action, digest, answered_at, body) VALUES (?, ?, ?, ?, ?, ?)",
                request.player, request.id, request.action, request.digest, now, body);
    // Only the sender's own rows, which its lock already guards, so instances never wait for each other here. The
    // index on (player, id) finds the newest that must go, and what lies below it.
    sql.execute(
        "DELETE FROM answers WHERE player = ? AND id <= "
        "(SELECT id FROM answers WHERE player = ? ORDER BY id DESC LIMIT 1 OFFSET ?)",
        request.player, request.player, kAnswersKeptPerPlayer);
}

std::int64_t forgetExpiredAnswers(Sql& sql, UnixTime now, std::int64_t count) {
    // PostgreSQL passes over the rows that a request is deleting, so that the sweep never waits for one, nor one for
    // it in turn; instances that sweep together share out the rows. SQLite has one writer, and no such clause.
    const bool isPostgres = sql.dialect() == Dialect::Postgres;
    const auto forgotten = sql.all<Forgotten, std::int64_t>(
        isPostgres
            ? "DELETE FROM answers WHERE id IN (SELECT id FROM answers WHERE answered_at < ? ORDER BY answered_at "
              "LIMIT ? FOR UPDATE SKIP LOCKED) RETURNING id"
            : "DELETE FROM answers WHERE id IN (SELECT id FROM answers WHERE answered_at < ? ORDER BY answered_at "
              "LIMIT ?) RETURNING id",
        now - kAnswerKeptFor, count);
    return std::ssize(forgotten);
}

}  // namespace tovrane::server
