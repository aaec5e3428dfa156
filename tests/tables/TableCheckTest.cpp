/*
 * Spoils one table's text at a time and checks that the fault is reported in the exact words a
 * designer will read. Malformed rows make loadGameTemplate throw, while rows that load but break a
 * rule of the game are listed by findTableFaults. The unspoiled tables must yield an empty list.
 */
#include <gmock/gmock.h>

#include "tables/TableCheck.h"

namespace tovrane {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// A slip of the hand in one table's file, and what the designer should be told.
struct Slip {
    std::string table, from, to, fault;
};

// Replaces the first match alone, and in the named table alone. If the text to replace is gone,
// find gives npos and replace throws std::out_of_range, so an outdated slip fails its test.
GameTemplate loadWith(const Slip& slip) {
    return loadGameTemplate([&](std::string_view name) {
        std::string text = builtInTable(name);
        return name == slip.table ? text.replace(text.find(slip.from), slip.from.size(), slip.to) : text;
    });
}

TEST(TableCheck, TheGamesTablesAreSound) {
    EXPECT_THAT(findTableFaults(gamedata::data()), IsEmpty());
}

TEST(TableCheck, LoadingRefusesAMalformedRowAndNamesIt) {
    // The gold value is 2 to the power 32, too large for 32 bits. The hero entry that loses its id
    // takes the comma with it, so the text stays valid JSON, and it is then named by its position.
    const Slip slips[] = {
        {"equip", R"("speed": 25)", R"("sped": 25)", "equip row 2: unknown column sped"},
        {"equip", R"("speed": 25)", R"("speed": "25")", "equip row 2: wrong type in column speed"},
        {"qd", R"("gold": 888)", R"("gold": 4294967296)", "qd row 1: wrong type in column gold"},
        {"hero", R"("id": 3)", R"("id": 2)", "hero row 2 appears twice"},
        {"hero", R"("id": 3,)", "", "hero: entry 3 has no id"},
        {"vip", "]", "", "vip is not a JSON array"},
    };
    for (const Slip& slip : slips) {
        EXPECT_THAT([&] { loadWith(slip); }, testing::ThrowsMessage<Failure>(slip.fault));
    }
}

TEST(TableCheck, NamesTheRowThatTheRulesWouldTripOver) {
    const Slip slips[] = {
        {"equip", R"("id": 6408)", R"("id": 6410)", "equip row 6408 is missing"},
        {"equip", R"("pos": 1)", R"("pos": 6)", "equip row 8: pos is no slot"},
        {"qd", "24|47", "24|147", "qd row 7: equip row 147 does not exist"},
        {"shop", R"("itemid": 3,)", R"("itemid": 4,)", "shop row 8: item row 4 does not exist"},
        {"shop", R"("itemid": 98)", R"("itemid": 97)", "shop row 7: it misnames its goods"},
        {"lightlevel", R"("id": 121)", R"("id": 122)", "lightlevel row 121 is missing"},
        {"acupointData", R"("type": 2)", R"("type": 7)", "acupointData: type 2 has 119 steps"},
        {"checkTable", "enemy", "enemies", "checkTable row 5: no such table"},
    };
    // Contains leaves room for further faults, as one slip can break several rules. Moving a
    // single step out of type 2, for instance, leaves 119 of its 120.
    for (const Slip& slip : slips) EXPECT_THAT(findTableFaults(loadWith(slip)), Contains(slip.fault));
}

TEST(TableCheck, RefusesACandidateGroupWithoutWeight) {
    const GameTemplate tables = loadGameTemplate();
    for (int id = 58; id <= 73; ++id) const_cast<EquipRow&>(tables.equip.at(id)).weight = 0;
    // ElementsAre demands that this be the sole fault, so the sixteen zero weights must be
    // reported once as a range and not row by row.
    EXPECT_THAT(findTableFaults(tables), testing::ElementsAre("equip rows 58 to 73: no row has a weight"));
}

}  // namespace
}  // namespace tovrane
