#pragma once

#include <string>

#include "core/LayoutNode.h"
#include "screens/economy/Portrait.h"

namespace tovrane {

struct BoardRow {
    Portrait player;
    double score = 0;
};

std::string scoreText(double score);

/// A place on a score board. Its button fetches the player's record and fires `EVENT_SHOW_USER_INFO` with it.
class RankItem : public LayoutNode {
public:
    RankItem(const BoardRow& row, int place, const std::string& rankType);

private:
    void showPlace(int place);
};

}  // namespace tovrane
