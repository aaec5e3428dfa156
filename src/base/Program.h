#pragma once

#include <cstdlib>
#include <exception>

#include "base/Log.h"

namespace tovrane {

/// Runs the body of a `main` and gives its exit status. What the program cannot go on from is said in one line.
template <class Body>
int runProgram(Body&& body) {
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        logging::error("{}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace tovrane
