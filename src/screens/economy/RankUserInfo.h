#pragma once

#include "core/LayoutNode.h"

namespace tovrane {

struct PlayerSnapshot;

/// Another player's hero, and what it wore on the run that scored.
class RankUserInfo : public LayoutNode {
public:
    explicit RankUserInfo(const PlayerSnapshot& record);
};

}  // namespace tovrane
