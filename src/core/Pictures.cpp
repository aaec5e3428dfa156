/*
 * Turns hero numbers, head frames and VIP levels into the paths of their pictures. It builds names
 * only and does not check that a file exists.
 */
#include "core/Pictures.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "tables/GameTemplate.h"

namespace tovrane {

std::optional<HeroPictures> heroPictures(int charId) {
    constexpr auto kHeroes = std::to_array<HeroPictures>({
        {"image/head/tou1.png", "image/default.png"},
        {"image/head/tou2.png", "image/default1.png"},
        {"image/head/tou3.png", "image/default3.png"},
        {"image/head/tou4.png", "image/default4.png"},
    });
    // Heroes count from 1 and rows from 0, so 3 reads row 2; 0 and 5 give nothing.
    if (charId < 1 || charId > std::ssize(kHeroes)) return std::nullopt;
    return kHeroes[charId - 1];
}

std::string headFramePicture(const HeadFrameRow& frame) {
    return fmt::format("image/head/{}.png", frame.icon);
}

// With 10 rows in the VIP table, level 12 gives v10 and level -1 gives v0.
std::string vipBadge(int level) {
    return fmt::format("image/vip/v{}.png", std::clamp(level, 0, static_cast<int>(gamedata::data().vip.size())));
}

}  // namespace tovrane
