#pragma once

#include <string>
#include <vector>

#include "core/GamePanel.h"
#include "model/Trial.h"

namespace tovrane {

struct BoardRow;

/// The nine score boards: three areas at three difficulties.
class GameRank : public GamePanel {
public:
    GameRank();

private:
    void onInit() override;
    void chooseBoard(Area extra, Difficulty mode);
    void drawTabs();
    void showBoard(const std::vector<BoardRow>& rows);

    Area selected_ = Area::Arena;
    Difficulty selectedMode_ = Difficulty::Normal;
    /// The key of the board last asked for.
    std::string rankType_;
};

}  // namespace tovrane
