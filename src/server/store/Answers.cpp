#include "server/store/Answers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "server/store/Account.h"
#include "server/store/Sql.h"

namespace tovrane::server {
namespace {

/// The mark moves on whole minutes only, so that the index of the accounts that keep answers changes seldom.
constexpr UnixTime kMarkStep = 60;

/// One kept answer, read off the account's text, where each stands on a line of its own, the newest first, as "id
/// action digest time body". An answer's body is compact JSON, with no line break in it, and the other fields have no
/// space; an answer kept before the service knew its requests has an empty action and digest.
struct Line {
    std::string_view id, action, digest;
    UnixTime answeredAt = 0;
    std::string_view body;
    std::string_view whole;
};

/// The lines in order, without any that a fault left malformed.
std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view whole = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));

        std::array<std::string_view, 5> fields;
        std::string_view rest = whole;
        std::size_t filled = 0;
        for (; filled < fields.size() - 1 && rest.find(' ') != std::string_view::npos; ++filled) {
            fields[filled] = rest.substr(0, rest.find(' '));
            rest.remove_prefix(fields[filled].size() + 1);
        }
        fields.back() = rest;
        UnixTime answeredAt = 0;
        const auto [at, fault] = std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), answeredAt);
        if (filled < fields.size() - 1 || fault != std::errc() || at != fields[3].data() + fields[3].size()) continue;
        lines.push_back({fields[0], fields[1], fields[2], answeredAt, fields[4], whole});
    }
    return lines;
}

bool isFresh(const Line& line, UnixTime now) {
    return line.answeredAt >= now - kAnswerKeptFor;
}

/// Puts `lines` into the table beside the player's row, at most `kAnswersMovedAtOnce` to a statement, and says until
/// when the last of them may be asked for; 0 for none.
UnixTime moveBeside(Sql& sql, std::int64_t player, std::span<const Line* const> lines) {
    UnixTime until = 0;
    while (!lines.empty()) {
        const auto batch = lines.first(std::min<std::size_t>(lines.size(), kAnswersMovedAtOnce));
        lines = lines.subspan(batch.size());
        std::string statement = "INSERT INTO answers (player, request, action, digest, answered_at, body) VALUES ";
        Row values;
        for (const Line* line : batch) {
            statement.append(values.empty() ? "(?, ?, ?, ?, ?, ?)" : ", (?, ?, ?, ?, ?, ?)");
            for (Cell cell : {Cell(player), Cell(std::string(line->id)), Cell(std::string(line->action)),
                              Cell(std::string(line->digest)), Cell(line->answeredAt), Cell(std::string(line->body))}) {
                values.push_back(std::move(cell));
            }
            until = std::max(until, line->answeredAt + kAnswerKeptFor);
        }
        // An id answered again after its moved answer expired moves anew over the old.
        statement.append(
            " ON CONFLICT (player, request) DO UPDATE SET action = excluded.action, digest = excluded.digest, "
            "answered_at = excluded.answered_at, body = excluded.body");
        sql.run(statement, values, {});
    }
    return until;
}

}  // namespace

std::optional<KeptAnswer> firstAnswer(Sql& sql, const Account& account, const NamedRequest& request, UnixTime now) {
    const auto answerOf = [&](std::string_view action, std::string_view digest, UnixTime answeredAt,
                              std::string_view body) -> std::optional<KeptAnswer> {
        // Expiry is exact, whenever the sweep comes.
        if (answeredAt < now - kAnswerKeptFor) return std::nullopt;
        const bool isOfThatRequest = action.empty() || (action == request.action && digest == request.digest);
        return KeptAnswer{std::string(body), isOfThatRequest};
    };
    // The row holds the newest answer to each id, so one found there is the one to go by.
    for (const Line& line : linesOf(account.keptAnswers)) {
        if (line.id == request.id) return answerOf(line.action, line.digest, line.answeredAt, line.body);
    }
    if (account.answersMovedUntil < now) return std::nullopt;
    struct Moved {
        std::string action, digest;
        std::int64_t answeredAt;
        std::string body;
    };
    const auto moved = sql.first<Moved, std::string, std::string, std::int64_t, std::string>(
        "SELECT action, digest, answered_at, body FROM answers WHERE player = ? AND request = ?", request.player,
        request.id);
    if (!moved) return std::nullopt;
    return answerOf(moved->action, moved->digest, moved->answeredAt, moved->body);
}

void keepAnswer(Sql& sql, Account& account, const NamedRequest& request, UnixTime now, const std::string& body) {
    std::string kept = fmt::format("{} {} {} {} {}", request.id, request.action, request.digest, now, body);
    // JSON has line breaks only between its tokens, where a space means the same; the service writes none.
    std::replace(kept.begin(), kept.end(), '\n', ' ');
    // The lines point into the text that the row held.
    const std::string earlierText = std::exchange(account.keptAnswers, {});
    const std::vector<Line> earlier = linesOf(earlierText);
    std::vector<const Line*> fresh;
    for (const Line& line : earlier) {
        if (line.id != request.id && isFresh(line, now)) fresh.push_back(&line);
    }
    const bool isFull = std::ssize(fresh) + 1 > kAnswersKeptInRow;
    const std::size_t left = isFull ? kAnswersLeftInRow - 1 : fresh.size();
    for (std::size_t index = 0; index < left; ++index) kept.append("\n").append(fresh[index]->whole);
    account.keptAnswers = std::move(kept);
    // Past it, every answer kept now has expired.
    account.answersUntil = ((now + kAnswerKeptFor) / kMarkStep + 1) * kMarkStep;
    if (!isFull) return;

    // Older than every answer left in the row: a repeat that the row cannot answer looks for them, until they expire.
    const UnixTime movedUntil = moveBeside(sql, request.player, std::span(fresh).subspan(left));
    account.answersMovedUntil = std::max(account.answersMovedUntil, movedUntil);
}

void moveCrowdedAnswers(Sql& sql) {
    const char* lineBreak = sql.dialect() == Dialect::Postgres ? "CHR(10)" : "CHAR(10)";
    struct Crowded {
        std::int64_t player;
    };
    // A row of more than `kAnswersMovedAtOnce` answers has at least as many line breaks. A shorter one is left to its
    // player's next spend, which moves what it must in one statement.
    const auto crowded = sql.all<Crowded, std::int64_t>(
        fmt::format("SELECT id FROM accounts WHERE answers_until > 0 AND "
                    "LENGTH(latest_answers) - LENGTH(REPLACE(latest_answers, {}, '')) >= ? ORDER BY id",
                    lineBreak),
        kAnswersMovedAtOnce);
    struct Kept {
        std::string text;
        std::int64_t movedUntil;
    };
    for (const auto& [player] : crowded) {
        const Kept kept = sql.first<Kept, std::string, std::int64_t>(
                                 "SELECT latest_answers, answers_moved_until FROM accounts WHERE id = ?", player)
                              .value();
        // The newest first, each id once, as the row is read.
        std::vector<Line> lines = linesOf(kept.text);
        std::ranges::stable_sort(lines, std::ranges::greater(), &Line::answeredAt);
        std::unordered_set<std::string_view> seen;
        std::vector<const Line*> newest;
        for (const Line& line : lines) {
            if (seen.insert(line.id).second) newest.push_back(&line);
        }
        const auto left = std::min<std::size_t>(newest.size(), kAnswersLeftInRow);
        std::string text;
        for (std::size_t index = 0; index < left; ++index) text.append(index ? "\n" : "").append(newest[index]->whole);
        const UnixTime movedUntil = moveBeside(sql, player, std::span(newest).subspan(left));
        sql.execute("UPDATE accounts SET latest_answers = ?, answers_moved_until = ? WHERE id = ?", text,
                    std::max(kept.movedUntil, movedUntil), player);
    }
}

std::int64_t forgetExpiredAnswers(Sql& sql, UnixTime now, std::int64_t count) {
    // PostgreSQL passes over the rows that a request holds, so that the sweep never waits for one, nor one for it in
    // turn; instances that sweep together share out the rows. SQLite has one writer, and no such clause.
    const bool isPostgres = sql.dialect() == Dialect::Postgres;
    struct Forgotten {
        std::int64_t player;
    };
    const auto players = sql.all<Forgotten, std::int64_t>(
        isPostgres ? "UPDATE accounts SET latest_answers = '', answers_until = 0, answers_moved_until = 0 WHERE id IN "
                     "(SELECT id FROM accounts WHERE answers_until > 0 AND answers_until <= ? ORDER BY answers_until "
                     "LIMIT ? FOR UPDATE SKIP LOCKED) RETURNING id"
                   : "UPDATE accounts SET latest_answers = '', answers_until = 0, answers_moved_until = 0 WHERE id IN "
                     "(SELECT id FROM accounts WHERE answers_until > 0 AND answers_until <= ? ORDER BY answers_until "
                     "LIMIT ?) RETURNING id",
        now, count);
    const auto moved = sql.all<Forgotten, std::int64_t>(
        isPostgres ? "DELETE FROM answers WHERE (player, request) IN (SELECT player, request FROM answers WHERE "
                     "answered_at < ? ORDER BY answered_at LIMIT ? FOR UPDATE SKIP LOCKED) RETURNING player"
                   : "DELETE FROM answers WHERE rowid IN (SELECT rowid FROM answers WHERE answered_at < ? ORDER BY "
                     "answered_at LIMIT ?) RETURNING player",
        now - kAnswerKeptFor, count);
    return std::max(std::ssize(players), std::ssize(moved));
}

}  // namespace tovrane::server
