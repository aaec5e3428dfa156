/*
 * Builds the checked tables once, on first use; the digests come first because the tables take
 * them.
 */
#pragma once

#include "tables/CheckData.h"
#include "tables/TempData.h"

namespace tovrane {

inline const TempData& verifiedTables() {
    static const CheckData checks = [] {
        CheckData digests;
        initGameTemplate(digests);
        return digests;
    }();
    static const TempData tables(checks);
    return tables;
}

}  // namespace tovrane
