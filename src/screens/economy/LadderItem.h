#pragma once

#include "core/LayoutNode.h"
#include "screens/economy/Portrait.h"

namespace tovrane {

struct GameData;

/// A position of the ladder and its holder, with the button that challenges for it.
class LadderItem : public LayoutNode {
public:
    /// `rank` is 0 for a player who holds no position; `screen` is the ladder screen that lists the row.
    LadderItem(Portrait info, GameData& game, int rank, WeakNode<> screen = {});

    void hideBattleBtn() { find("btn_fight").hide(); }
};

}  // namespace tovrane
