#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/TempDir.h"

namespace tovrane::server {

/// A PostgreSQL server of the test's own, on a Unix socket in a temporary folder, which the test may freeze: the
/// shared one of scripts/with-postgres serves other tests at the same time.
class OwnPostgres {
public:
    /// The folder of PostgreSQL's programs; empty when it is not installed.
    static std::filesystem::path programs();

    /// Whether it waits for the disk. Tests kill the service, never this server, so by default it need not.
    enum class Syncs { No, Yes };

    explicit OwnPostgres(Syncs syncs = Syncs::No);
    ~OwnPostgres();

    std::string url() const;

    /// Stops every process of the server, as a machine that stalls would, and lets them go on.
    void freeze();
    void thaw();

private:
    /// Runs one of PostgreSQL's programs as the owner of the data.
    void run(const std::string& program, std::vector<std::string> arguments) const;
    std::vector<int> processes() const;

    TempDir home_;
    bool isFrozen_ = false;
};

}  // namespace tovrane::server
