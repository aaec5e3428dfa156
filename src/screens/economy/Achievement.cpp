/*
 * Lists the player's achievements, one row for each entry of `kAchievements`, beside the coin and
 * yb balances.
 */
#include "screens/economy/Achievement.h"

#include <array>

#include "core/Globals.h"
#include "model/player/GameData.h"
#include "platform/widgets/ListView.h"
#include "screens/economy/AchieveItem.h"

namespace tovrane {

namespace {

// The rows appear in this order. An empty unit leaves the bare number, as for the charges.
constexpr auto kAchievements = std::to_array<AchieveItem::Subject>({
    {AchievementType::Charges, "累计充值", ""},
    {AchievementType::Tower, "百层试炼", "层"},
    {AchievementType::Arena, "竞技场", "层"},
    {AchievementType::Dungeon, "地牢试炼", "层"},
    {AchievementType::Chaos, "混沌试炼", "层"},
    {AchievementType::Forgings, "锻造装备", "次"},
    {AchievementType::Blessings, "祈福装备", "次"},
    {AchievementType::Merges, "合成装备", "次"},
    {AchievementType::Sales, "出售装备", "次"},
    {AchievementType::Draws, "聚宝盆", "次"},
});

}  // namespace

Achievement::Achievement() : GamePanel("ccs/AchievementNode.csb") {
    closeOn("btn_back");
    showCoinsIn("lbl_gold");
    showYbIn("lbl_myyb");
}

void Achievement::onInit() {
    // Has to precede the rows, which scan the player's claims as they are constructed.
    markRecordedClaims(game().user, mSerData->data);
    auto& list = find<ListView>("list");
    // Without this, a second `onInit` would add the ten rows again below the old ones.
    list.clear();
    for (const AchieveItem::Subject& subject : kAchievements) list.add<AchieveItem>(subject, game());
}

}  // namespace tovrane
