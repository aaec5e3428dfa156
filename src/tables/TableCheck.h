#pragma once

#include <string>
#include <vector>

#include "tables/GameTemplate.h"

namespace tovrane {

/// What the rules would trip over in these tables: an id that is named but has no row, a candidate group that
/// nothing can be drawn from, a value out of range, a ladder with a step missing. One message a fault, each naming
/// its row; empty when the tables are sound. (Unknown columns are refused earlier, by `loadGameTemplate`.)
std::vector<std::string> findTableFaults(const GameTemplate& tables);

}  // namespace tovrane
