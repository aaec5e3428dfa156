#pragma once

#include "model/Trial.h"

namespace tovrane {

struct GameData;

/// How a screen asks for another scene, which it may not know. The scene changes between frames.
class Navigator {
public:
    virtual ~Navigator() = default;

    virtual void enterLoading() = 0;
    virtual void enterHub() = 0;
    virtual void enterBattle(GameData& game, Area extra, Difficulty mode) = 0;
    virtual void quit() = 0;
};

}  // namespace tovrane
