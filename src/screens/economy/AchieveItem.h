#pragma once

#include <any>

#include "core/LayoutNode.h"
#include "model/rules/Achievements.h"

namespace tovrane {

class Reply;
struct PendingSpend;

/// A premium step's claim that the service has answered: the step that the reply names is marked and paid.
std::any settleUpAchieve(GameData& game, const PendingSpend& spend, const Reply& reply);

/// The row of one achievement: its next step, and the button that claims it.
class AchieveItem : public LayoutNode {
public:
    struct Subject {
        AchievementType type;
        std::string_view caption;  ///< What is counted.
        std::string_view unit;
    };

    AchieveItem(const Subject& subject, GameData& game);

private:
    void onRefresh();
    void fetchAward(const AchievementRow& step);
    void requestAddAchieveYb(const AchievementRow& step);

    Subject subject_;
    GameData& game_;
};

}  // namespace tovrane
