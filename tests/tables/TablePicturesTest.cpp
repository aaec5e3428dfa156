/*
 * Collects the picture paths named by five tables and checks that each file exists under the
 * resource folder. A multimap keeps every row that shares a picture, so a missing file is reported
 * for each of them.
 */
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

/// Each picture file that a row names, with the rows that name it.
std::multimap<std::string, std::string> namedPictures() {
    const GameTemplate& tables = gamedata::data();
    std::multimap<std::string, std::string> pictures;
    // A path is folder, column text and extension joined. Item icons get an empty extension, so
    // their column must hold the full file name.
    const auto collect = [&](const auto& table, auto column, const std::string& folder, const char* extension) {
        for (const auto& row : table) pictures.emplace(folder + row.*column + extension, table.describe(row.id));
    };
    collect(tables.equip, &EquipRow::image, "image/icon/", ".png");
    collect(tables.item, &ItemRow::icon, "image/icon/", "");
    collect(tables.shop, &ShopRow::icon, "image/icon/", ".png");
    collect(tables.headframe, &HeadFrameRow::icon, "image/head/", ".png");
    collect(tables.enemy, &EnemyRow::image, "image/monster/", ".png");
    return pictures;
}

TEST(TablePictures, EveryPictureThatARowNamesIsBaked) {
    const std::filesystem::path resources = TOVRANE_RES_DIR;
    for (const auto& [picture, row] : namedPictures()) {
        // EXPECT lets the loop go on, so one run lists all the missing pictures.
        EXPECT_TRUE(std::filesystem::exists(resources / picture)) << row << " names the missing " << picture;
    }
}

}  // namespace
}  // namespace tovrane
