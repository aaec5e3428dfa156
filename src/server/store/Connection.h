#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "server/store/Sql.h"

namespace tovrane::server {

/// How long anything waits for a lock, a statement or a connection before it fails.
inline constexpr std::chrono::seconds kDatabasePatience{5};

/// The least of its time that a request must have left to begin a transaction or to connect. A healthy database's
/// short transactions never use it up, so a transaction that begins is cut only when the database itself is slow.
inline constexpr std::chrono::seconds kLeastTimeToBegin{2};

using Deadline = std::chrono::steady_clock::time_point;

inline Deadline patienceFromNow() {
    return std::chrono::steady_clock::now() + kDatabasePatience;
}

/// PostgreSQL for a postgresql:// URL or a string of libpq's `key=value` settings; anything else is the path of a
/// SQLite file (one whose name begins with a word and `=` needs a `./` before it).
Dialect dialectOf(std::string_view location);

/// What bounds a connection's waits on PostgreSQL besides its deadline: for a request, `kDatabasePatience` on each
/// statement, on a transaction left idle and on data that the server does not acknowledge; for an upgrade, whose
/// statements may take minutes, and the reads that decide on one, nothing.
enum class Patience { Request, Unbounded };

/// One session with the database, for one thread at a time. Each statement is prepared once.
/// Everything here throws `DatabaseError`, after which the connection is to be dropped. That includes a wait on
/// PostgreSQL that outlasts its deadline; SQLite's own timeout bounds its waits.
class Connection final : public Sql {
public:
    Connection(const std::string& location, Deadline connectedBy = patienceFromNow(),
               Patience patience = Patience::Request);
    ~Connection();

    /// Every later wait ends by `deadline`; without one, each may take `kDatabasePatience`.
    void setDeadline(std::optional<Deadline> deadline) { deadline_ = deadline; }

    Dialect dialect() const override { return dialect_; }
    std::vector<Row> run(std::string_view statement, std::span<const Cell> parameters,
                         std::span<const Cell> shape) override;

private:
    struct Session;
    Dialect dialect_;
    std::unique_ptr<Session> session_;
    std::optional<Deadline> deadline_;
};

}  // namespace tovrane::server
