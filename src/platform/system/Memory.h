#pragma once

#include <cstddef>

namespace tovrane {

/// The memory that this process holds in RAM.
std::size_t residentBytes();

}  // namespace tovrane
