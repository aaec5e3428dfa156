/*
 * Reads who a player is from a reply and draws the head and frame into a host node. The id and
 * name are required, while the looks fall back to usable numbers.
 */
#include "screens/economy/Portrait.h"

#include <algorithm>
#include <limits>

#include "core/Globals.h"
#include "core/Pictures.h"
#include "core/web/Reply.h"
#include "platform/scene/Sprite.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

/// One player's odd looks must not keep the whole list from showing.
int idOrFirst(const ReplyValue& value) {
    // A value that yields no number becomes 1, -4 becomes 0, and a number beyond the range of int
    // becomes its maximum. The clamp comes before the cast, because casting a double that does not
    // fit an int is undefined.
    return static_cast<int>(std::clamp<double>(numberOf(value.json()).value_or(1), 0, std::numeric_limits<int>::max()));
}

}  // namespace

Portrait Portrait::read(const ReplyValue& record) {
    return {.uid = static_cast<std::int64_t>(record.number("uid")),
            .uname = record.text("uname"),
            .charId = idOrFirst(record["charId"]),
            .headframe = idOrFirst(record["headframe"])};
}

bool Portrait::isMe() const {
    return uid == mSerData->data.id;
}

std::string Portrait::idText() const {
    return uid ? "ID:" + std::to_string(*uid) : "";
}

void Portrait::showHeadIn(const Node& host) const {
    // Head and frame are looked up apart, so an unknown hero does not keep a known frame from
    // showing.
    if (const auto hero = heroPictures(charId)) host.find<Sprite>("img_head").setPicture(hero->head);
    if (const HeadFrameRow* frame = gamedata::data().headframe.find(headframe))
        host.find<Sprite>("img_frame").setPicture(headFramePicture(*frame));
}

}  // namespace tovrane
