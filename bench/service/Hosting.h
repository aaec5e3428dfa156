#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/types.h>

#include "support/ChildProcess.h"

namespace tovrane::server {

std::string signedTarget(const std::string& query);

/// The session cookie of each player that `populate` makes.
std::string tokenOf(std::int64_t player);

/// Every player is rich, has a score and, as far as there are positions, holds the one of their own number. Each
/// record is a snapshot of about `recordBytes`.
std::string populate(const std::filesystem::path& file, std::int64_t players, std::size_t recordBytes);

/// A benchmark's `main`: 0 when every figure meets its floor, 1 when one is missed or the measuring fails, saying why.
int runMeasurements(const std::function<bool()>& measure);

/// As many as the hard limit allows, for this process and the programs it starts.
void allowManyConnections();

/// tovrane-server in a process of its own.
struct Hosted {
    explicit Hosted(const std::string& database, const std::string& program = SERVER_PROGRAM);

    ChildProcess process;
    pid_t pid = 0;
    /// "http://address:port", without the closing "/".
    std::string origin;
};

}  // namespace tovrane::server
