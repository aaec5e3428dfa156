/*
 * Shows one score board at a time, chosen by area and difficulty. Every choice passes through
 * `chooseBoard`, which stores the selection, empties the list, redraws the tabs and requests the
 * rows. `rankType_` ties a reply to the current choice, so late answers are dropped.
 */
#include "screens/economy/GameRank.h"

#include <array>

#include <fmt/core.h>

#include "core/Globals.h"
#include "core/web/WebService.h"
#include "model/rules/RunResult.h"
#include "model/save/PlayerSnapshot.h"
#include "platform/scene/Sprite.h"
#include "platform/widgets/ListView.h"
#include "screens/economy/RankItem.h"
#include "screens/economy/RankUserInfo.h"

namespace tovrane {
namespace {

// Joins a choice to its control and picture stem, so that one table serves both the click handlers
// and `drawTabs`.
template <class Choice>
struct Tab {
    Choice choice;
    std::string_view control;
    std::string_view picture;
};

constexpr auto kAreaTabs = std::to_array<Tab<Area>>({
    {Area::Arena, "node_tab/tab1", "jjc"},
    {Area::Dungeon, "node_tab/tab2", "dl"},
    {Area::Chaos, "node_tab/tab3", "hd"},
});

constexpr auto kModeTabs = std::to_array<Tab<Difficulty>>({
    {Difficulty::Normal, "node_tab1/tab1", "putong"},
    {Difficulty::Hard, "node_tab1/tab2", "kunnan"},
    {Difficulty::Inferno, "node_tab1/tab3", "lianyu"},
});

std::vector<BoardRow> readBoard(const ReplyValue& data) {
    std::vector<BoardRow> rows;
    // Keeps the reply's order, from which `showBoard` derives the places; a null score counts as
    // 0.
    for (const ReplyValue& row : data.list())
        rows.push_back({Portrait::read(row), row["score"].isNull() ? 0 : row.number("score")});
    return rows;
}

}  // namespace

GameRank::GameRank() : GamePanel("ccs/RankNode.csb") {
    closeOn("btn_back");
    // Changing the area returns to Normal, while a difficulty tab keeps the area selected at the
    // time of the tap.
    for (const auto& tab : kAreaTabs)
        onClick(tab.control, [this, tab] { chooseBoard(tab.choice, Difficulty::Normal); });
    for (const auto& tab : kModeTabs) onClick(tab.control, [this, tab] { chooseBoard(selected_, tab.choice); });
    keep(mEvent->subscribe(GameEvent::EVENT_SHOW_USER_INFO, [this](const Event& event) {
        // The event must carry a `PlayerSnapshot` as its first parameter; `at` and `any_cast`
        // throw otherwise.
        add<RankUserInfo>(std::any_cast<const PlayerSnapshot&>(event.params.at(0)));
    }));
}

void GameRank::onInit() {
    chooseBoard(Area::Arena, Difficulty::Normal);
}

void GameRank::chooseBoard(Area extra, Difficulty mode) {
    selected_ = extra;
    selectedMode_ = mode;
    // `value` throws if the pair has no board key.
    rankType_ = boardKey(extra, mode).value();
    // Emptied before the request, so that a failed one does not leave another board's rows under
    // the new tabs.
    find<ListView>("list").clear();
    find("empty_hint").hide();
    drawTabs();

    // `asked` keeps the key as sent: if Dungeon is tapped while Arena loads, Arena's late reply no
    // longer matches and is ignored.
    web().get("getRankByType1", {{"r", rankType_}}, whileAlive([this, asked = rankType_](const Reply& reply) {
                  if (reply.ok() && asked == rankType_) showBoard(readBoard(reply.data()));
              }));
}

void GameRank::drawTabs() {
    for (const auto& [extra, control, picture] : kAreaTabs) {
        const bool chosen = extra == selected_;
        setPicture(control, fmt::format("ccs/res/rank/{}-{}.png", picture, chosen ? "big" : "small"));
        // The chosen area tab is raised above its neighbours.
        find(control).setZ(chosen ? 1 : 0);
    }
    for (const auto& [mode, control, picture] : kModeTabs)
        setPicture(control, fmt::format("ccs/res/rank/{}-{}.png", picture, mode == selectedMode_ ? "choose" : "none"));
}

void GameRank::showBoard(const std::vector<BoardRow>& rows) {
    auto& list = find<ListView>("list");
    // Tapping the same tab twice sends two requests that both match, so rows from the first reply
    // must go.
    list.clear();
    find("empty_hint").setVisible(rows.empty());
    // These defaults stand unless a row below is the player's own.
    setText("node_me/lbl_rank", "未上榜");
    setText("node_me/lbl_score", scoreText(0));

    int place = 0;
    for (const BoardRow& row : rows) {
        list.add<RankItem>(row, ++place, rankType_);
        if (!row.player.isMe()) continue;
        setText("node_me/lbl_rank", std::to_string(place));
        setText("node_me/lbl_score", scoreText(row.score));
    }
}

}  // namespace tovrane
