#pragma once

#include "model/Trial.h"
#include "platform/scene/Node.h"

namespace tovrane {

class GameBattle;
struct GameData;

/// Holds the run screen, starts its runs and keeps the battle freeze.
class GameMain : public Node {
public:
    explicit GameMain(GameData& game);

    void initBattle(Area extra, Difficulty mode);
    void onCharaRelive();

    /// The app leaves the foreground. The freeze holds unless it comes back.
    void onBackBattle() const;
    static void onStartBattle();
    /// The scene is left: a run that is still being fought counts as walked out on.
    void onFinishBattle() const;

private:
    GameData& game_;
    GameBattle& battle_;
};

}  // namespace tovrane
