#include "server/store/Answers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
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

}  // namespace

std::optional<KeptAnswer> firstAnswer(const Account& account, const NamedRequest& request, UnixTime now) {
    for (const Line& line : linesOf(account.keptAnswers)) {
        if (line.id != request.id) continue;
        // Expiry is exact, whenever the sweep comes.
        if (!isFresh(line, now)) return std::nullopt;
        const bool isOfThatRequest =
            line.action.empty() || (line.action == request.action && line.digest == request.digest);
        return KeptAnswer{std::string(line.body), isOfThatRequest};
    }
    return std::nullopt;
}

void keepAnswer(Account& account, const NamedRequest& request, UnixTime now, const std::string& body) {
    std::string kept = fmt::format("{} {} {} {} {}", request.id, request.action, request.digest, now, body);
    // JSON has line breaks only between its tokens, where a space means the same; the service writes none.
    std::replace(kept.begin(), kept.end(), '\n', ' ');
    std::int64_t count = 1;
    for (const Line& line : linesOf(account.keptAnswers)) {
        if (count >= kAnswersKeptPerPlayer) break;
        if (line.id == request.id || !isFresh(line, now)) continue;
        kept.append("\n").append(line.whole);
        ++count;
    }
    account.keptAnswers = std::move(kept);
    // Past it, every answer kept now has expired.
    account.answersUntil = ((now + kAnswerKeptFor) / kMarkStep + 1) * kMarkStep;
}

std::int64_t forgetExpiredAnswers(Sql& sql, UnixTime now, std::int64_t count) {
    // PostgreSQL passes over the accounts that a request holds, so that the sweep never waits for one, nor one for it
    // in turn; instances that sweep together share out the rows. SQLite has one writer, and no such clause.
    const bool isPostgres = sql.dialect() == Dialect::Postgres;
    struct Forgotten {
        std::int64_t id;
    };
    const auto forgotten = sql.all<Forgotten, std::int64_t>(
        isPostgres ? "UPDATE accounts SET kept_answers = '', answers_until = 0 WHERE id IN (SELECT id FROM accounts "
                     "WHERE answers_until > 0 AND answers_until <= ? ORDER BY answers_until LIMIT ? "
                     "FOR UPDATE SKIP LOCKED) RETURNING id"
                   : "UPDATE accounts SET kept_answers = '', answers_until = 0 WHERE id IN (SELECT id FROM accounts "
                     "WHERE answers_until > 0 AND answers_until <= ? ORDER BY answers_until LIMIT ?) RETURNING id",
        now, count);
    return std::ssize(forgotten);
}

}  // namespace tovrane::server
