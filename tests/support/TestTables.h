#pragma once

#include "tables/TempData.h"

namespace tovrane {

/// Verified access to the game's own tables.
inline const TempData& testTables() {
    static const CheckData checks = [] {
        CheckData digests;
        initGameTemplate(digests);
        return digests;
    }();
    static const TempData tables(checks);
    return tables;
}

}  // namespace tovrane
