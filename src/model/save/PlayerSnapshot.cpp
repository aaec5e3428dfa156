/*
 * Makes the record by which other players see someone, tests such a record against the tables and
 * turns it into an opponent. Both factories start from `portraitOf` and add what their use needs.
 * `isPlayable` tests the ids that `makeOpponent` goes on to use, so it belongs before it.
 */
#include "model/save/PlayerSnapshot.h"

#include <algorithm>
#include <set>

#include "model/player/UserData.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

PlayerSnapshot portraitOf(std::int64_t uid, const UserData& user, const ItemList& worn) {
    // Upgrades change items in place, so the worn items are copied to keep them out of the
    // snapshot.
    return {.uid = uid,
            .uname = user.name,
            .charId = user.charId,
            .headframe = user.curheadframe,
            .equips = deepCopy(worn)};
}

bool canBeWornTogether(const ItemList& items) {
    std::set<Slot> taken;
    // `insert` reports false for a slot already taken, so two items for one slot fail. An empty
    // list passes.
    return std::ranges::all_of(
        items, [&](const ItemPtr& item) { return !item->isMaterial() && taken.insert(item->pos).second; });
}

}  // namespace

PlayerSnapshot PlayerSnapshot::forScoreBoard(std::int64_t uid, const UserData& user, const ItemList& worn,
                                             double score) {
    PlayerSnapshot snapshot = portraitOf(uid, user, worn);
    snapshot.score = score;
    return snapshot;
}

PlayerSnapshot PlayerSnapshot::forLadder(std::int64_t uid, const UserData& user, int xiulianLv, int rank) {
    PlayerSnapshot snapshot = portraitOf(uid, user, user.equips);
    snapshot.rank = rank;
    snapshot.xiulianLv = xiulianLv;
    snapshot.xuewei.emplace(user.xuewei.begin(), user.xuewei.end());
    return snapshot;
}

bool PlayerSnapshot::isPlayable() const {
    const GameTemplate& tables = gamedata::data();
    const int cultivation = xiulianLv.value_or(0);
    // Cultivation 0, also used when the level is absent, needs no table row. Absent acupoints pass
    // as well.
    return tables.hero.find(charId) && (cultivation == 0 || tables.lightattribute.find(cultivation)) &&
           canBeWornTogether(equips) &&
           (!xuewei || (xuewei->size() <= kAcupointCount && std::ranges::all_of(*xuewei, &Acupoint::exists)));
}

EnemyPtr PlayerSnapshot::makeOpponent(const TempData& tables) const {
    EnemyPtr opponent = EnemyBattler::getEnemyPvP(equips);
    opponent->initBase(tables, charId);
    // A score board snapshot has neither level nor acupoints: the level counts as 0 and the
    // acupoints are not set.
    opponent->setXiulianLv(tables, xiulianLv.value_or(0));
    if (xuewei) opponent->setXueWei(*xuewei);
    return opponent;
}

}  // namespace tovrane
