/*
 * Turns an acupoint kind into the paths of its pictures. `namesOf` finds the base names of the
 * kind, and `pathOf` adds the folder, an optional suffix and the extension.
 */
#include "screens/growth/AcupointPictures.h"

#include <array>
#include <string_view>

#include <fmt/core.h>

#include "model/player/UserRecords.h"

namespace tovrane::acupointPictures {
namespace {

struct Names {
    std::string_view card, tab, chart;
};

// Kinds run from 1 to 6 and the table from 0 to 5. Any other kind makes `at` throw; 0 does so
// because -1 turns into a huge index. The table is static, so the returned reference stays valid.
const Names& namesOf(int kind) {
    static constexpr auto kNames = std::to_array<Names>({
        {"xjt", "xuanji", "xjxuewei"},
        {"smt", "shenmen", "shenmenxuewei"},
        {"cgt", "chengguang", "chengguangxuewei"},
        {"qht", "qihai", "qihaiyuxuewei"},
        {"qxt", "qiuxu", "qiuxuxuewei"},
        {"txt", "taixi", "taixuxuewei"},
    });
    return kNames.at(kind - 1);
}

std::string pathOf(std::string_view name, std::string_view suffix = {}) {
    return fmt::format("ccs/res/xuewei/{}{}.png", name, suffix);
}

}  // namespace

std::string offerCard(int kind) {
    return pathOf(namesOf(kind).card);
}

std::string chart(int kind) {
    return pathOf(namesOf(kind).chart);
}

// Kind 1 gives "ccs/res/xuewei/xuanji-big.png" when selected.
std::string tab(int kind, bool selected) {
    return pathOf(namesOf(kind).tab, selected ? "-big" : "-small");
}

// The picture is named by the number from `acupointPill`, not by the table.
std::string pill(int kind) {
    return pathOf(std::to_string(acupointPill(kind)));
}

}  // namespace tovrane::acupointPictures
