#include "server/store/Answers.h"

#include "server/store/Sql.h"

namespace tovrane::server {

std::optional<std::string> firstAnswer(Sql& sql, const NamedRequest& request) {
    return sql.value<std::string>("SELECT body FROM answers WHERE player = ? AND request = ?", request.player,
                                  request.id);
}

void keepAnswer(Sql& sql, const NamedRequest& request, UnixTime now, const std::string& body) {
    // Only the sender's own rows, which its lock already guards, so instances never wait for each other here.
    sql.execute("DELETE FROM answers WHERE player = ? AND answered_at < ?", request.player, now - kAnswerKeptFor);
    sql.execute("INSERT INTO answers (player, request, answered_at, body) VALUES (?, ?, ?, ?)", request.player,
                request.id, now, body);
}

}  // namespace tovrane::server
