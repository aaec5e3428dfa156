/*
 * Looks for faults that loading lets through: missing rows, links to rows that do not exist,
 * values out of range and broken sequences. findTableFaults makes a Checker for one pass, whose
 * checks append messages to a shared list in a fixed order, so one run reports many faults instead
 * of stopping at the first. The checks rely on tables being in id order with unique ids, which the
 * Table constructor ensures.
 */
#include "tables/TableCheck.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

namespace tovrane {
namespace {

/// Both ends included.
struct IdRange {
    int first, last;

    bool holds(int id) const { return id >= first && id <= last; }
};

// The equipment that drops, treasures and gifts name in code.
constexpr IdRange kNamedEquipment[] = {{1, 125},     {906, 933},   {6001, 6020}, {6101, 6107}, {6201, 6207},
                                       {6301, 6302}, {6304, 6306}, {6401, 6409}, {7001, 7007}, {7101, 7105},
                                       {7201, 7204}, {7301, 7304}, {7401, 7405}};
// The weighted groups of random generation. The last two are the sets, some of whose rows only bosses give.
constexpr IdRange kCandidateGroups[] = {{1, 16}, {19, 36}, {39, 55}, {58, 73}, {80, 97}, {6001, 6409}, {7001, 7405}};

// Also the highest pos, so it serves as the upper bound of the slot check.
constexpr int kMaterialSlot = 5;
constexpr int kLastElement = 5;
constexpr int kAchievementTypes = 10;
constexpr int kAcupoints = 6;
constexpr int kAcupointStages = 12;
constexpr int kStepsPerStage = 10;
constexpr std::size_t kGiftSlots = 2;

class Checker {
public:
    explicit Checker(const GameTemplate& tables) : tables_(tables) {}

    // Callable only on an rvalue, because it moves the collected faults out and leaves the Checker
    // spent.
    std::vector<std::string> run() && {
        checkNamedRows();
        checkEquipment();
        checkCandidateGroups();
        checkGifts();
        checkShop();
        checkMoneyTypes(tables_.achievement);
        checkMoneyTypes(tables_.headframe);
        checkAchievements();
        checkAcupoints();
        checkGuardedNames();
        return std::move(faults_);
    }

private:
    template <class Row>
    void expect(bool sound, const Row& row, std::string_view fault) {
        if (!sound) faults_.push_back(fmt::format("{}: {}", Table<Row>::describe(row.id), fault));
    }

    // The message is put together before the result is known, so it costs a string even when the
    // link holds.
    template <class Row, class Target>
    void expectLink(const Row& row, const Table<Target>& table, int id) {
        expect(table.find(id) != nullptr, row, table.describe(id) + " does not exist");
    }

    // A missing row cannot be handed to expect, which takes the row to name, so the message is
    // built from the id alone.
    template <class Row>
    void expectRows(const Table<Row>& table, IdRange ids) {
        for (int id = ids.first; id <= ids.last; ++id) {
            if (!table.find(id)) faults_.push_back(table.describe(id) + " is missing");
        }
    }

    void checkNamedRows() {
        for (const IdRange ids : kNamedEquipment) expectRows(tables_.equip, ids);
        expectRows(tables_.enemy, {1, 70});
        expectRows(tables_.item, {1, 3});
        expectRows(tables_.item, {91, 96});
        expectRows(tables_.hero, {1, 4});
        expectRows(tables_.headframe, {1, 15});
        expectRows(tables_.qd, {1, 7});
        expectRows(tables_.dailytask, {1, 12});
        expectRows(tables_.dailyaward, {1, 3});
        expectRows(tables_.resultdes, {1, 19});
        expectRows(tables_.vip, {1, VipConfigRow::kTopLevel});

        // The cultivation screen shows the next level's need even at the top level.
        const int topLevel = static_cast<int>(tables_.lightattribute.size());
        // The row count stands in for the highest id, which is right only without gaps. With ids
        // 1, 2 and 4 the count is 3, so row 3 is reported missing, and lightlevel must have rows 1
        // to 4.
        expectRows(tables_.lightattribute, {1, topLevel});
        expectRows(tables_.lightlevel, {1, topLevel + 1});
    }

    void checkEquipment() {
        std::set<std::string_view> names;
        for (const EquipRow& row : tables_.equip) {
            // Rows come in id order, so of two with the same name the one with the higher id is
            // reported.
            expect(names.insert(row.name).second, row, "its name is taken, and the dictionary goes by name");
            expect(IdRange{0, kMaterialSlot}.holds(row.pos), row, "pos is no slot");
            expect(IdRange{0, kLastElement}.holds(row.element), row, "element is no element");
            expect(row.rank >= 1, row, "rank is below 1");
            expect(row.weight >= 0, row, "weight is negative");
            expect(IdRange{1, 100}.holds(row.successrate), row, "successrate is not from 1 to 100");
        }
    }

    void checkCandidateGroups() {
        for (const IdRange group : kCandidateGroups) {
            const auto isCandidate = [&](const EquipRow& row) { return group.holds(row.id) && row.weight > 0; };
            // One weighted row is enough for a group to pass, and ids absent from the range do not
            // count against it.
            if (std::ranges::any_of(tables_.equip, isCandidate)) continue;
            faults_.push_back(fmt::format("equip rows {} to {}: no row has a weight", group.first, group.last));
        }
    }

    void checkGifts() {
        for (const QdRow& day : tables_.qd) {
            // Throws on a malformed list, which ends the whole run and loses the faults gathered
            // so far.
            const auto ids = day.equipIds();
            expect(ids.size() <= kGiftSlots, day, "more items than the gift panel can show");
            for (const int id : ids) expectLink(day, tables_.equip, id);
        }
    }

    void checkShop() {
        for (const ShopRow& row : tables_.shop) {
            switch (row.group) {
                case ShopGroup::Coins: break;
                case ShopGroup::Consumable: expectLink(row, tables_.item, row.itemid); break;
                case ShopGroup::Equipment:
                    expectLink(row, tables_.equip, row.itemid);
                    // A missing equip row was reported by the link check just above, so the names
                    // are compared only when there is one.
                    if (const EquipRow* goods = tables_.equip.find(row.itemid)) {
                        expect(goods->name == row.name && goods->image == row.icon, row, "it misnames its goods");
                    }
                    break;
                // Reachable although the enum names three groups, because loading casts whatever
                // integer the column holds, such as 3.
                default: expect(false, row, "group is no kind of goods");
            }
        }
    }

    void checkMoneyTypes(const auto& table) {
        for (const auto& row : table) {
            expect(row.mtype == MoneyType::Coins || row.mtype == MoneyType::Premium, row, "mtype is no currency");
        }
    }

    void checkAchievements() {
        for (int type = 1; type <= kAchievementTypes; ++type) {
            const auto steps = tables_.achievement.ofType(type);
            if (steps.empty()) faults_.push_back(fmt::format("achievement: type {} has no row", type));
            // Starts at the second step, as the first has nothing to exceed, and does not run for
            // an empty group. Targets must rise strictly: 10, 20, 20 faults the third row.
            for (std::size_t step = 1; step < steps.size(); ++step) {
                expect(steps[step]->num > steps[step - 1]->num, *steps[step], "its target is not above the last");
            }
        }
    }

    void checkAcupoints() {
        for (int type = 1; type <= kAcupoints; ++type) {
            int steps = 0;
            for (const AcupointRow* row : tables_.acupointData.ofType(type)) {
                // The position counts from 0 in id order: 0 to 9 must have lv 1, 10 gives 10 / 10
                // + 1 = 2, and 119 gives 12. One row missing early shifts the later ones, so a
                // single gap can bring a fault at each stage boundary after it.
                expect(row->lv == steps++ / kStepsPerStage + 1, *row, "lv is not the stage of its position");
                expectLink(*row, tables_.item, row->itemID);
            }
            // A complete acupoint has 12 * 10 = 120 steps; one without rows is reported with 0.
            if (steps == kAcupointStages * kStepsPerStage) continue;
            faults_.push_back(fmt::format("acupointData: type {} has {} steps", type, steps));
        }
    }

    void checkGuardedNames() {
        std::set<std::string_view> names;
        forEachTable(tables_, [&](const auto& table) { names.insert(table.name()); });
        // initGameTemplate goes through the tables and not through these names, so it would pass
        // over a misspelt one silently and leave the intended table without digests.
        for (const CheckTableRow& row : tables_.checkTable) expect(names.contains(row.name), row, "no such table");
    }

    // Only referred to, so the tables must outlive the Checker.
    const GameTemplate& tables_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> findTableFaults(const GameTemplate& tables) {
    return Checker(tables).run();
}

}  // namespace tovrane
