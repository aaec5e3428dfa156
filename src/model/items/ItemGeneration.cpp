/*
 * Draws a random item by filling a pool of row pointers and picking one entry by a random index,
 * so a row's odds are its share of the entries. The constructor runs every tier in turn; each
 * tests things such as rank, area, difficulty and lottery, often with a random draw, and adds its
 * rows or nothing. The pick comes after all of them, and the chosen row is copied into a new item
 * and stamped.
 */
#include <algorithm>
#include <initializer_list>

#include "base/Failure.h"
#include "model/Draws.h"
#include "model/items/EquipItem.h"
#include "tables/TempData.h"

namespace tovrane {
namespace {

using Ids = std::initializer_list<int>;

/// Gathers the equipment rows that an item of some origin may turn out to be, a common row several times over.
/// Conditions draw as they are evaluated, so the order of their tests is part of the odds.
class Candidates {
public:
    Candidates(Context context, const ItemOrigin& origin)
        : context_(context),
          rank_(origin.rank),
          extra_(origin.extra),
          mode_(number(origin.mode)),
          lottery_(origin.lottery),
          pet_(origin.pet) {
        // For every origin at least one tier opens without luck. An ordinary draw with `extra_`
        // below 1 gets the first tier at ranks below 5 and the second at higher ones; anything
        // else gets the fourth.
        addFirstTier();
        addSecondTier();
        addThirdTier();
        addFourthTier();
        addFifthTier();
        addChaosSets();
        addHardModeSets();
        addRarities();
    }

    const EquipRow& pick() const {
        require(!rows_.empty(), "no equipment row can drop here");
        return *rows_[drawModulo(context_.random, static_cast<int>(rows_.size()))];
    }

private:
    static constexpr int kArena = number(Area::Arena);
    static constexpr int kChaos = number(Area::Chaos);
    static constexpr int kPetPicks = 6;

    void addFirstTier() {
        if (!(rank_ < 5 && extra_ < 1 && ordinary())) return;
        addWeighted(1, 16);
        if (pet_ && chance(0.6)) addPicks(kPetPicks, {17, 18, 906, 913, 920, 927});
    }

    void addSecondTier() {
        if (!((rank_ >= 2 || chance(0.5)) && extra_ < 2 && ordinary())) return;
        addWeighted(19, 36);
        if (pet_ && chance(0.5)) addPicks(kPetPicks, {37, 38, 907, 914, 921, 928});
    }

    void addThirdTier() {
        // At rank 3 both rank rolls can succeed: 1 - 0.34 * 0.75 gives about 75%. The second draw
        // is made only when the first fails.
        const bool lucky = fromRank(3, 0.66) || fromRank(2, 0.25) || premium(0.8);
        if (!(lucky && extra_ <= 2 && ordinary())) return;
        addWeighted(39, 55);
        if (pet_ && chance(0.4)) addPicks(kPetPicks, {56, 57, 908, 915, 922, 929});
    }

    void addFourthTier() {
        // In any area above 0, and whenever the draw is not ordinary, this tier is certain.
        // Otherwise rank 4 has 1 - 0.88 * 0.92, about 19%, and rank 3 has 8%.
        if (!(fromRank(4, 0.12) || fromRank(3, 0.08) || extra_ >= 1 || !ordinary())) return;
        addWeighted(58, 73);
        if (chance(0.06 + 0.15 * lottery_)) add({74});
        if (extra_ == kArena) add({75, 76, 77});
        if (pet_ && chance(0.5)) addPicks(kPetPicks, {78, 79, 909, 916, 923, 930});
    }

    void addFifthTier() {
        // Area 2 at mode 1 rolls 0.1 * (2 + 4) = 60% here, on top of the rank rolls.
        if (!(fromRank(5, 0.052) || fromRank(4, 0.03) || fromRank(3, 0.005) ||
              ((extra_ >= 1 || mode_ > 0) && chance(0.1 * (extra_ + 4 * mode_))) || premium(0.2 * lottery_))) {
            return;
        }
        addWeighted(80, 95);
        // Each copy of row 96 rolls for itself, so anything from none to `weight` of them may
        // join.
        addEachCopyAt(0.08 + 0.15 * lottery_, 96);
        addWeighted(97, 97);
        if ((extra_ > 0 && chance(0.01)) || premium(0.05)) add({98});
        if ((extra_ > 0 && chance(0.05)) || premium(0.05)) add({6408});
        if ((pet_ || extra_ >= kChaos) && chance(0.2)) addPicks(kPetPicks, {99, 100, 910, 917, 924, 931});
        if (extra_ == kArena) add({101, 102, 103});
    }

    /// The ids left out of the ranges are the guardians' treasures and the rows added on their own.
    void addChaosSets() {
        if (!(fromRank(6, 0.025) || fromRank(5, 0.01) ||
              ((extra_ >= 2 || mode_ > 0) && chance(0.035 * (extra_ + 3 * mode_))) || premium(0.2 * lottery_))) {
            return;
        }
        if (pet_) add({6015, 6013, 6102, 6305, 6406, 6019});
        if (extra_ == kChaos && chance(0.1)) addPicks(4, {911, 918, 925, 932});
        if ((extra_ == kChaos && chance(0.015)) || premium(0.05)) add({6009, 6020, 6107, 6207, 6408, 6409});
        addWeighted(6001, 6018, {6003, 6009, 6013, 6015, 6017});
        addWeighted(6101, 6106, {6102, 6103, 6106});
        addWeighted(6201, 6206, {6204, 6205});
        addWeighted(6301, 6302);
        addWeighted(6401, 6407, {6403, 6406});
    }

    void addHardModeSets() {
        // Area 2 at mode 1 gives 0.04 * (4 + 3) = 28%; rank plays no part.
        if (!((mode_ > 0 && chance(0.04 * (2 * extra_ + 3 * mode_))) || premium(0.03 * lottery_))) return;
        addWeighted(7001, 7007, {7002, 7005});
        addWeighted(7101, 7105, {7104});
        addWeighted(7201, 7204, {7203, 7204});
        addWeighted(7301, 7304, {7303});
        addWeighted(7401, 7405);
    }

    void addRarities() {
        if (extra_ == kChaos && chance(0.01)) add({104});
        if (premium(0.3)) add({912, 919, 926, 933});
    }

    bool ordinary() const { return mode_ == 0 && lottery_ <= 0; }
    bool chance(double odds) { return roll(context_.random, odds); }
    // The `&&` skips the draw when the rank is too low, so swapping the operands would shift every
    // later draw.
    bool fromRank(int rank, double odds) { return rank_ >= rank && chance(odds); }
    bool premium(double odds) { return lottery_ > 0 && chance(odds); }

    void add(Ids ids) {
        for (int id : ids) rows_.push_back(&context_.tables.getEquipById(id));
    }

    void addPicks(int picks, Ids ids) {
        const int count = static_cast<int>(ids.size());
        // Picks are made with replacement: six picks from six ids can leave some out and enter
        // others twice or more.
        for (int i = 0; i < picks; ++i) add({std::data(ids)[context_.random.integer(1, count) - 1]});
    }

    void addWeighted(int firstId, int lastId, Ids except = {}) {
        for (int id = firstId; id <= lastId; ++id) {
            if (std::ranges::find(except, id) != except.end()) continue;
            const EquipRow& row = context_.tables.getEquipById(id);
            // A weight of 3 enters the row three times, which in a pool of 60 entries is 5%; a
            // weight of 0 leaves it out.
            rows_.insert(rows_.end(), row.weight, &row);
        }
    }

    void addEachCopyAt(double odds, int id) {
        const EquipRow& row = context_.tables.getEquipById(id);
        for (int copy = 0; copy < row.weight; ++copy) {
            if (chance(odds)) rows_.push_back(&row);
        }
    }

    Context context_;
    int rank_, extra_, mode_, lottery_;
    bool pet_;
    // Points into the tables, which must outlive this object.
    std::vector<const EquipRow*> rows_;
};

}  // namespace

ItemPtr EquipItem::get_rand(Context context, const ItemOrigin& origin) {
    auto item = std::make_shared<EquipItem>(fromRow(Candidates(context, origin).pick()));
    item->resetSecret();
    return item;
}

}  // namespace tovrane
