#pragma once

namespace tovrane {

class RandomSource;
class TempData;

/// What the operations that draw lots or read the tables are handed. Cheap to copy.
struct Context {
    RandomSource& random;
    const TempData& tables;
};

}  // namespace tovrane
