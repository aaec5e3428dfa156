#pragma once

#include "core/LayoutNode.h"
#include "model/Trial.h"

namespace tovrane {

struct GameData;

/// Warns a player who is about to start a run with nothing worn.
class DlgBattleEnter : public LayoutNode {
public:
    DlgBattleEnter(GameData& game, Area extra, Difficulty mode);
};

}  // namespace tovrane
