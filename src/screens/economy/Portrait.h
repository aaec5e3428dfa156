#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tovrane {

class Node;
class ReplyValue;

/// Who holds a place on a board or on the ladder. The numbers come from other players, and may name nothing.
struct Portrait {
    std::optional<std::int64_t> uid;  ///< A robot has none.
    std::string uname;
    int charId = 1;
    int headframe = 1;

    /// Throws `MalformedReply` unless the record has an id and a name.
    static Portrait read(const ReplyValue& record);

    bool isMe() const;
    /// "ID:7", or nothing for a robot.
    std::string idText() const;
    /// Sets `img_head` and `img_frame` below `host`. A number that names nothing leaves its picture.
    void showHeadIn(const Node& host) const;
};

}  // namespace tovrane
