/*
 * Checks two ladder rules against tables of expected values: the area and floor a robot at a given
 * position fights at, and the coins a climb pays. Each robot case gets one scripted draw, each
 * payment a fresh game and account.
 */
#include <gtest/gtest.h>

#include "model/player/GameData.h"
#include "model/player/SerData.h"
#include "model/rules/Ladder.h"
#include "support/ScriptedRandom.h"

namespace tovrane {
namespace {

TEST(LadderRules, ARobotFightsAsAMonsterOfItsPositionsBand) {
    struct Case {
        int rank, draw;
        RobotFloor expected;
    };
    // The draw wraps within a band: for positions 11 to 50 a draw of 29 gives floor 100 and 30
    // starts again at 71. Positions 3, 2, 1 and -1 expect different floors for the same draw of 7.
    const Case cases[] = {
        {1001, 29, {Area::Tower, 30}},  {1001, 30, {Area::Tower, 1}},   {1000, 69, {Area::Tower, 100}},
        {501, 70, {Area::Tower, 31}},   {500, 79, {Area::Dungeon, 80}}, {201, 80, {Area::Dungeon, 1}},
        {200, 49, {Area::Dungeon, 70}}, {51, 50, {Area::Dungeon, 21}},  {50, 29, {Area::Arena, 100}},
        {11, 30, {Area::Arena, 71}},    {10, 19, {Area::Chaos, 20}},    {4, 20, {Area::Chaos, 1}},
        {3, 7, {Area::Chaos, 10}},      {2, 7, {Area::Chaos, 20}},      {1, 7, {Area::Chaos, 40}},
        {-1, 7, {Area::Tower, 1}},
    };
    for (const auto& [rank, draw, expected] : cases) {
        ScriptedRandom random{static_cast<double>(draw)};
        EXPECT_EQ(drawRobotFloor(random, rank), expected) << rank;
    }
}

TEST(LadderRules, PositionsGainedPayCoinsByThePositionReached) {
    // The position reached sets the rate: 100 places up to 1100 pay 5 each, but the single step
    // from 1001 to 1000 already pays 30. Reaching 500 pays nothing.
    const std::pair<LadderPromotion, double> cases[] = {
        {{1200, 1100}, 500}, {{800, 700}, 3000}, {{1001, 1000}, 30}, {{501, 500}, 0}};
    for (const auto& [promotion, coins] : cases) {
        GameData game;
        ServerRecord account;
        const double before = game.user.gold;
        EXPECT_EQ(payPromotion(game, account, promotion), coins);
        EXPECT_EQ(game.user.gold - before, coins);
    }
}

}  // namespace
}  // namespace tovrane
