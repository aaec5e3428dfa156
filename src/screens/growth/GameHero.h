#pragma once

#include "core/GamePanel.h"

namespace tovrane {

/// The heroes, one to a page: unlocks one for coins and puts an owned one in use.
class GameHero : public GamePanel {
public:
    GameHero();

private:
    void onInit() override;

    /// Ignores a number that names no hero.
    void page(int id);
    void buyGold();
    void use();

    int selectId_ = 1;
};

}  // namespace tovrane
