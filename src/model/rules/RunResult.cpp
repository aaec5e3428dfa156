/*
 * Derives the board key, score and tip of a finished run, and holds the steps by which pills make
 * good a loss. `takePill` only uses up the pill; giving back worn items and forfeiting drops are
 * separate calls, fed by the lists in the `RunResult`.
 */
#include "model/rules/RunResult.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "model/Draws.h"
#include "model/player/GameData.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

constexpr std::array<std::string_view, kAreaCount> kBoardWords = {"", "extra", "castle", "chaos"};
constexpr double kScorePerThousandDamage = 4.5;
constexpr int kResultTips = 19;

}  // namespace

std::optional<std::string> RunResult::rankType() const {
    return allGenuine(equips) ? boardKey(extra, mode) : std::nullopt;
}

std::optional<std::string> boardKey(Area extra, Difficulty mode) {
    if (extra == Area::Tower) return std::nullopt;
    // The word "extra" and a mode numbered 2 make the key "extra2".
    return std::string(kBoardWords[number(extra)]) + std::to_string(number(mode));
}

double runScore(double damageDealt) {
    // 1500 damage gives 6.75, so a score of 6.
    return std::floor(damageDealt * kScorePerThousandDamage / 1000);
}

std::string drawResultTip(RandomSource& random, const RunResult& result) {
    // The table must hold each number that can come up here, counted from 1, as `at` throws for a
    // missing one.
    const std::string& advice = gamedata::data().resultdes.at(drawModulo(random, kResultTips) + 1).des;
    if (result.kind != RunResult::Kind::Clear) return advice;
    return result.extra == Area::Dungeon ? "感谢游玩至今！督促继续更新吧。" : "通关后，可挑战地牢试炼。";
}

bool allGenuine(const ItemList& items) {
    // True from `checkInvalid` counts as passed, and an empty list passes too.
    return std::ranges::all_of(items, &EquipItem::checkInvalid);
}

bool takePill(GameData& game, int pill) {
    if (game.user.shopItemCount(pill) <= 0) return false;
    game.reduceShopItem(pill, 1);
    return true;
}

void restoreWornItems(GameData& game, const RunResult& loss) {
    game.user.equips = loss.equips;
}

void forfeitDrops(GameData& game, const RunResult& loss) {
    // Compares handles, not contents, so a similar item stays and a drop already gone is skipped.
    for (const ItemPtr& drop : loss.drops) std::erase(game.user.items, drop);
}

}  // namespace tovrane
