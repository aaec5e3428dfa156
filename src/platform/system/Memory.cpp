#include "platform/system/Memory.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace tovrane {

std::size_t residentBytes() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

void releaseLargeBlocksPromptly() {
    // Low enough that the passing buffers of a few hundred kilobytes (a file being written, a decoded picture) get
    // mappings of their own. On the heap, the small blocks allocated while they lived would split the holes they
    // leave, and the heap would grow a little with every round of them.
    constexpr int kLargeBlock = 128 << 10;
    ::mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void returnFreePages() {
    ::malloc_trim(0);
}

}  // namespace tovrane
