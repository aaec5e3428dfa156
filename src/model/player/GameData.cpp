/*
 * Keeps the player's dictionaries and play time, and leaves the writing of the state to the
 * installed saver.
 */
#include "model/player/GameData.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace tovrane {
namespace {

void record(std::vector<DictData>& dictionary, const std::string& name, const std::string& image, std::string desc) {
    // A known name is updated in place and keeps its position; a new one goes to the end.
    auto entry = std::ranges::find(dictionary, name, &DictData::name);
    if (entry == dictionary.end()) entry = dictionary.insert(entry, {.name = name});
    entry->image = image;
    entry->desc = std::move(desc);
}

}  // namespace

void GameData::save() {
    if (saver) saver();
}

void GameData::add_dict_item(const EquipItem& item) {
    record(dict_items, item.name, item.image, item.get_explain());
}

void GameData::add_dict_enemy(const EnemyBattler& enemy) {
    record(dict_enemys, enemy.name, enemy.image, enemy.desc);
}

void GameData::count_time(UnixTime now) {
    if (now > lasttime) pasttime += static_cast<double>(now - lasttime);
    // Moves back with the clock too, so that counting goes on from the new time.
    lasttime = now;
}

std::string GameData::timetext() const {
    // 3725 seconds give 01时02分05秒; the hours do not wrap at 24.
    const auto whole = [this](double unit) { return std::floor(pasttime / unit); };
    return fmt::format("{:02.0f}时{:02.0f}分{:02.0f}秒", whole(3600), std::fmod(whole(60), 60),
                       std::fmod(whole(1), 60));
}

}  // namespace tovrane
