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
    constexpr int kLargeBlock = 512 << 10;
    ::mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace tovrane
