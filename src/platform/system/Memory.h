#pragma once

#include <cstddef>

namespace tovrane {

/// The memory that this process holds in RAM.
std::size_t residentBytes();

/// Makes the allocator give large blocks back to the system when they are freed. Left alone, it learns to keep them,
/// and the pictures decoded on the loading threads would stay in RAM for good.
void releaseLargeBlocksPromptly();

/// Gives the system the pages of freed blocks that lie between blocks still in use.
void returnFreePages();

}  // namespace tovrane
