#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovrane {

struct HeadFrameRow;

struct HeroPictures {
    std::string_view head;
    std::string_view figure;
};

/// Nothing for a number that names no hero.
std::optional<HeroPictures> heroPictures(int charId);

std::string headFramePicture(const HeadFrameRow& frame);

/// A level that has no badge gets the nearest one's.
std::string vipBadge(int level);

}  // namespace tovrane
