/*
 * Reads the cultivation record against the tables and prices without changing it.
 */
#include "model/rules/Cultivation.h"

#include "model/player/SerData.h"
#include "tables/GameTemplate.h"

namespace tovrane {

std::optional<int> expForNextLevel(const CultivationRecord& record) {
    const GameTemplate& tables = gamedata::data();
    if (record.level >= std::ssize(tables.lightattribute)) return std::nullopt;
    // The row is that of the level to be reached: level 0 reads row 1, and a negative level is
    // treated as 0.
    return tables.lightlevel.at(std::max(record.level, 0) + 1).xiuweiexp;
}

bool isBudgetUsed(const CultivationRecord& record) {
    return record.time >= kCultivationSecondsPerDay;
}

int priceToStart(const CultivationRecord& record, CultivationMode mode) {
    return static_cast<int>(mode) > record.mode ? cultivationPrice(mode) : 0;
}

}  // namespace tovrane
