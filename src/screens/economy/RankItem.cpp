/*
 * Draws a row of a score board and fetches its player's record on demand. The constructor fills in
 * the player and score, and `showPlace` picks a medal or a number and with it the height. The
 * button's reply becomes a snapshot that is sent out as an event, so the row needs to know nothing
 * of who shows it.
 */
#include "screens/economy/RankItem.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/web/WebService.h"
#include "model/player/UserRecords.h"
#include "model/save/Encoding.h"
#include "model/save/PlayerSnapshot.h"

namespace tovrane {
namespace {

constexpr int kMedals = 3;
constexpr float kPlainRowHeight = 85;

/// The hero is only a picture here, so one that the game lacks must not keep the equipment from showing.
Json withoutUnknownHero(Json record) {
    // A missing number counts as 0, which lies outside the valid ids from 1 to `kHeroCount`. The
    // object test comes first, because erasing by key throws on any other kind of JSON value.
    const double charId = numberOf(memberOf(record, "charId")).value_or(0);
    if (record.is_object() && (charId < 1 || charId > kHeroCount)) record.erase("charId");
    return record;
}

void requestRecord(const std::string& rankType, std::int64_t uid) {
    // The handler captures nothing of the row, so the reply may come after the list has been
    // rebuilt.
    web().get("getRankUserInfo1", {{"r", rankType}, {"u", uid}}, [](const Reply& reply) {
        if (!reply.ok()) return;
        if (const auto record = unserializeSnapshot(withoutUnknownHero(reply.data().json())))
            mEvent->fire(GameEvent::EVENT_SHOW_USER_INFO, {*record});
    });
}

}  // namespace

std::string scoreText(double score) {
    return "评分:" + numberText(score);
}

RankItem::RankItem(const BoardRow& row, int place, const std::string& rankType) : LayoutNode("ccs/RankItemNode.csb") {
    setText("lbl_name", row.player.uname);
    setText("lbl_ID", row.player.idText());
    setText("lbl_score", scoreText(row.score));
    row.player.showHeadIn(*this);
    if (row.player.isMe()) setPicture("item", "ui/row_highlight.png");
    showPlace(place);
    // `value` throws for a player without an id, so a board row must have one. Both captures are
    // copies, as the constructor's arguments may be gone when the button is pressed.
    onClick("btn_chakan", [rankType, uid = row.player.uid.value()] { requestRecord(rankType, uid); });
}

void RankItem::showPlace(int place) {
    // Places 1 to 3 get a picture, and place 4 is the first with a number.
    const bool hasMedal = place <= kMedals;
    find("img_rank").setVisible(hasMedal);
    find("lbl_rank").setVisible(!hasMedal);
    Node& item = find("item");
    if (hasMedal) {
        setPicture("img_rank", fmt::format("ccs/res/rank/{}.png", place));
    } else {
        setText("lbl_rank", std::to_string(place));
        // Only the height changes, and it must be set before the row takes over the item's size
        // below.
        item.setSize({item.size().width, kPlainRowHeight});
    }
    // The rows differ in height, so each tells the list its own.
    setSize(item.size());
}

}  // namespace tovrane
