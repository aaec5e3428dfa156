/*
 * Measures the player's counters against the achievement steps and keeps a claim state for each
 * step in the save. `scanAchievement` puts the lowest open step on offer, and `grantAchievement`
 * later closes that step and pays for it, so a scan has to come before a grant.
 * `markRecordedClaims` fills in the claims that the account's record lists. The state lists grow
 * on demand through `stateOf`, and their positions follow the table's order of steps within a
 * type.
 */
#include "model/rules/Achievements.h"

#include <algorithm>

#include "model/player/GameData.h"
#include "model/player/SerData.h"
#include "tables/GameTemplate.h"

namespace tovrane {

namespace {

double chargedYb(const UserData& user) {
    double sum = 0;
    // A charge without a `yb` value adds nothing.
    for (const ChargeEntry& charge : user.chargeList) sum += charge.yb.value_or(0);
    return sum;
}

double counterOf(const UserData& user, AchievementType type) {
    switch (type) {
        case AchievementType::Charges: return chargedYb(user);
        case AchievementType::Tower: return user.floorRecord(Area::Tower, Difficulty::Normal);
        case AchievementType::Arena: return user.floorRecord(Area::Arena, Difficulty::Normal);
        case AchievementType::Dungeon: return user.floorRecord(Area::Dungeon, Difficulty::Normal);
        case AchievementType::Chaos: return user.floorRecord(Area::Chaos, Difficulty::Normal);
        case AchievementType::Forgings: return user.forge_cnt;
        case AchievementType::Blessings: return user.enchant_cnt;
        case AchievementType::Merges: return user.mix_cnt;
        case AchievementType::Sales: return user.sell_cnt;
        case AchievementType::Draws: return user.buy_cnt;
    }
    return 0;
}

RowGroup<AchievementRow> stepsOf(int type) {
    return gamedata::getIndexedData(gamedata::data().achievement, type);
}

/// Makes the step's entry, and those before it, when the list is still too short.
ClaimState& stateOf(UserData& user, const AchievementRow& step) {
    const auto steps = stepsOf(step.type);
    // The row is found by its address, so `step` must be the table's own row and not a copy.
    const auto position = static_cast<std::size_t>(std::ranges::find(steps, &step) - steps.begin());
    std::vector<AchievementStep>& entries = user.achievement[step.type];
    // Entries added here start as NotOffered. The returned reference holds only until this list
    // grows again.
    if (entries.size() <= position) entries.resize(position + 1);
    return entries[position].state;
}

}  // namespace

void markRecordedClaims(UserData& user, const ServerRecord& account) {
    for (const int id : account.achieve) {
        // An id that the table does not have is skipped.
        if (const AchievementRow* step = gamedata::data().achievement.find(id))
            stateOf(user, *step) = ClaimState::Claimed;
    }
}

AchievementStanding scanAchievement(UserData& user, AchievementType type) {
    using Status = AchievementStanding::Status;

    const double counter = counterOf(user, type);
    const auto steps = stepsOf(static_cast<int>(type));
    require(!steps.empty(), "an achievement has no steps");
    for (const AchievementRow* step : steps) {
        ClaimState& state = stateOf(user, *step);
        // The target is tested before the claim, so the scan stops at the first target not
        // reached, even if that step is marked as claimed. With targets 10, 20 and 30, a counter
        // of 25 and the first step claimed, the second is offered; once that is claimed, the third
        // is in progress.
        if (counter < step->num) return {*step, Status::InProgress, counter};
        if (state == ClaimState::Claimed) continue;
        state = ClaimState::Claimable;
        return {*step, Status::Claimable, counter};
    }
    return {*steps.back(), Status::Completed, counter};
}

void grantAchievement(GameData& game, ServerRecord& account, const AchievementRow& step) {
    std::vector<AchievementStep>& entries = game.user.achievement[step.type];
    // The entry is found by its Claimable mark, not by the position of `step`, which supplies only
    // the type and the reward. A scan leaves at most one new mark, because it returns as soon as
    // it has set it.
    const auto offered = std::ranges::find(entries, ClaimState::Claimable, &AchievementStep::state);
    if (offered != entries.end()) offered->state = ClaimState::Claimed;

    if (step.mtype == MoneyType::Premium) account.yb += step.cost;
    if (step.mtype == MoneyType::Coins) game.addGold(step.cost);
}

}  // namespace tovrane
