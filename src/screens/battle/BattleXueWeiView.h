#pragma once

#include "platform/scene/Node.h"

namespace tovrane {

struct GameData;

/// Covers the acupoint screen with the battle for one kind of pill, which starts as this node enters the scene.
class BattleXueWeiView : public Node {
public:
    BattleXueWeiView(GameData& game, int kind) : game_(game), kind_(kind) {}

private:
    void onEnter() override;

    GameData& game_;
    int kind_;
};

}  // namespace tovrane
