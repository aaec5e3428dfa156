/*
 * Closes a POSIX descriptor when its owner leaves scope, so early returns and exceptions release
 * it too.
 */
#pragma once

#include <unistd.h>

namespace tovrane {

/// Owns what `open` returned, also its -1.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : number_(number) {}
    ~FileDescriptor() {
        if (isOpen()) ::close(number_);
    }
    // A copy would close the same number twice, and by then the number may belong to another file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool isOpen() const { return number_ >= 0; }
    int get() const { return number_; }

private:
    int number_;
};

}  // namespace tovrane
