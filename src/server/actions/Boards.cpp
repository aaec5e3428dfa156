/*
 * Keeps the players' best scores on nine named boards. A game can first ask `getMyRank` whether a
 * score beats its stored one, then send the full record to `setRankUInfo1`; the other two actions
 * read the list and a single record back. All four take the board's name through `boardOf`, so the
 * store is never asked for a board outside `kBoards`.
 */
#include "server/actions/Boards.h"

#include <algorithm>
#include <array>

#include "base/NumberText.h"
#include "server/actions/Upload.h"
#include "server/store/Scores.h"

namespace tovrane::server {
namespace {

constexpr std::int64_t kListedScores = 50;
/// The largest number that a screen still prints digit by digit.
constexpr double kTopScore = 99'999'999'999'999;
constexpr std::array<std::string_view, 9> kBoards = {"extra0",  "extra1", "extra2", "castle0", "castle1",
                                                     "castle2", "chaos0", "chaos1", "chaos2"};

const std::string& boardOf(const Fields& fields) {
    const std::string& board = fields.text("r");
    if (std::ranges::count(kBoards, board) == 0) throw Rejection(Status::BadRequest, "no such board");
    return board;
}

// Drops the fraction, so 12.9 counts as 12; a missing or negative score gives nothing. The cap is
// applied before the cast, since a double beyond the integer's range has no defined conversion.
std::optional<std::int64_t> countable(std::optional<double> score) {
    if (!score || *score < 0) return std::nullopt;
    return static_cast<std::int64_t>(std::min(*score, kTopScore));
}

}  // namespace

Reply getMyRank(const Query& query) {
    const std::string& board = boardOf(query.fields);
    const auto score = countable(parseNumber(query.fields.text("score")));
    const auto best = bestScore(query.sql, board, query.fields.integer("u"));
    // A tie is not worth an upload: with a best of 500, 500 is refused and 501 confirmed. A player
    // with no score yet may send any countable one.
    if (!score || (best && *best >= *score)) return refuse();
    return confirm({{"key", board}, {"score", *score}});
}

Reply setRankUInfo1(Call& call) {
    const std::string& board = boardOf(call.fields);
    const Upload* upload = readUpload(call);
    const auto score = upload ? countable(upload->snapshot.score) : std::nullopt;
    if (!score) return refuse();
    const PlayerSnapshot& player = upload->snapshot;
    keepBestScore(call.sql, board, {call.account.id, *score, player.uname, player.charId, player.headframe},
                  upload->json, call.now);
    return confirm();
}

Reply getRankByType1(const Query& query) {
    std::vector<JsonText> rows;
    // An empty board still confirms, with an empty list.
    for (const Score& line : topScores(query.sql, boardOf(query.fields), kListedScores)) {
        rows.push_back({{"uid", line.player},
                        {"uname", line.name},
                        {"score", line.score},
                        {"charId", line.hero},
                        {"headframe", line.headFrame}});
    }
    return confirm(JsonText::list(rows));
}

Reply getRankUserInfo1(const Query& query) {
    const auto record = scoreRecord(query.sql, boardOf(query.fields), query.fields.integer("u"));
    return record ? confirm(JsonText::verbatim(*record)) : refuse();
}

}  // namespace tovrane::server
