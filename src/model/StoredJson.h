#pragma once

#include <string>

namespace tovrane {

/// A JSON object that the game carries from save to save without looking into it.
struct StoredJson {
    std::string text;  ///< Empty stands for an object without members.

    bool operator==(const StoredJson&) const = default;
};

}  // namespace tovrane
