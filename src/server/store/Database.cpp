#include "server/store/Database.h"

#include <thread>
#include <utility>

#include <fmt/core.h>

#include "base/Log.h"
#include "server/store/Schema.h"

namespace tovrane::server {
namespace {

using std::chrono::steady_clock;

/// How often to ask again about a transaction that its server is still finishing.
constexpr std::chrono::milliseconds kStatusPoll{10};

/// The least time between two checks of the schema, so that an outage, in which every statement fails, costs one
/// connection at a time.
constexpr std::chrono::seconds kLeastBetweenSchemaChecks{1};

thread_local std::optional<Deadline> scopedDeadline;

constexpr std::string_view kInMemory = ":memory:";

/// Whether PostgreSQL committed the transaction `id`, asked on a session of its own: the one that sent the COMMIT may
/// be gone. Empty when that cannot be learnt in time.
std::optional<bool> wasCommitted(const std::string& location, const std::string& id) {
    const Deadline giveUp = patienceFromNow();
    try {
        Connection connection(location, giveUp);
        connection.setDeadline(giveUp);
        for (;;) {
            const auto status =
                connection.value<std::string>("SELECT COALESCE(pg_xact_status(CAST(? AS xid8)), '')", id).value();
            if (status == "committed") return true;
            if (status == "aborted") return false;
            if (status != "in progress" || steady_clock::now() >= giveUp) return std::nullopt;
            std::this_thread::sleep_for(kStatusPoll);
        }
    } catch (const DatabaseError& error) {
        logging::warn("Could not ask the database about a commit: {}", error.what());
        return std::nullopt;
    }
}

/// The deadline of a transaction begun now on this thread.
Deadline deadlineFromNow() {
    return std::min(patienceFromNow(), scopedDeadline.value_or(Deadline::max()));
}

}  // namespace

Database::Database(std::string location, std::chrono::milliseconds schemaCheckEvery)
    : location_(std::move(location)),
      sqliteWriter_(dialectOf(location_) == Dialect::Sqlite ? std::make_unique<SqliteWriter>() : nullptr) {
    // Each connection to SQLite's ":memory:" is a database of its own, which lives as long as the connection: the
    // schema is made on the one that the pool then keeps.
    if (location_ == kInMemory) {
        Transaction transaction(*this, Access::Write);
        upgradeSchemaIn(transaction);
        transaction.commit();
        return;
    }
    upgradeSchema(location_);
    schemaWatch_ =
        std::jthread([this, schemaCheckEvery](const std::stop_token& stop) { watchSchema(stop, schemaCheckEvery); });
}

Database::~Database() = default;

void Database::watchSchema(const std::stop_token& stop, std::chrono::milliseconds every) {
    std::unique_lock lock(watchMutex_);
    for (;;) {
        watchWoken_.wait_for(lock, stop, every, [this] { return isSuspect_; });
        if (stop.stop_requested()) return;
        isSuspect_ = false;
        lock.unlock();
        std::int64_t version = 0;
        try {
            // On a connection of its own, and in time of its own, whatever the requests wait for.
            Connection connection(location_);
            version = schemaVersionIn(connection);
        } catch (const DatabaseError&) {
            // The requests say what is wrong; the next check may tell.
        }
        lock.lock();
        if (version > latestSchemaVersion()) {
            isSuperseded_ = true;
            logging::error(
                "The database has schema version {}, which a newer version of the service made; this one knows {} "
                "only, and so takes no more requests, answering 503 to each that needs the database. Replace this "
                "instance with the newer version",
                version, latestSchemaVersion());
            return;
        }
        watchWoken_.wait_for(lock, stop, kLeastBetweenSchemaChecks, [] { return false; });
    }
}

void Database::suspectSchema() {
    {
        const std::scoped_lock lock(watchMutex_);
        isSuspect_ = true;
    }
    watchWoken_.notify_one();
}

DeadlineScope::DeadlineScope(Deadline deadline) : outer_(std::exchange(scopedDeadline, deadline)) {}

DeadlineScope::~DeadlineScope() {
    scopedDeadline = outer_;
}

std::unique_ptr<Connection> Database::takeIdle() {
    const std::scoped_lock lock(idleMutex_);
    if (idle_.empty()) return nullptr;
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    return connection;
}

void Database::keepIdle(std::unique_ptr<Connection> connection) {
    const std::scoped_lock lock(idleMutex_);
    idle_.push_back(std::move(connection));
}

void Database::refuseToBegin(Deadline deadline, bool isTimeJudged) const {
    if (isSuperseded_) throw DatabaseError("A newer version of the service has upgraded the database");
    if (isTimeJudged) return;
    // A request that waited for a thread until little of its time was left would take a healthy connection only for
    // the watchdog to cut it. Refused now, it leaves the connections and the writer's turn to those that can use them.
    if (deadline - steady_clock::now() < kLeastTimeToBegin) {
        throw DatabaseError("Too little of the request's time was left to begin a transaction");
    }
}

void Database::runWriting(const std::function<void()>& work) {
    if (!sqliteWriter_ || sqliteWriter_->isWritingHere()) {
        work();
        return;
    }
    const Deadline deadline = deadlineFromNow();
    refuseToBegin(deadline, false);
    const bool isRun = sqliteWriter_->run(
        [&] {
            const DeadlineScope scope(deadline);
            work();
        },
        deadline);
    if (!isRun) throw DatabaseError("Timed out waiting for the database");
}

Transaction::Transaction(Database& database, Access access) : database_(database), deadline_(deadlineFromNow()) {
    const bool isSqliteWrite = access == Access::Write && dialectOf(database.location_) == Dialect::Sqlite;
    const bool isWritingHere = database.sqliteWriter_ && database.sqliteWriter_->isWritingHere();
    // Within `writing`, its time was judged when its work was asked for: the wait for the turn since may have taken
    // most of it.
    database.refuseToBegin(deadline_, isWritingHere);
    if (isSqliteWrite && !isWritingHere) {
        turn_.emplace(*database.sqliteWriter_, deadline_);
        if (!*turn_) throw DatabaseError("Timed out waiting for the database");
    }
    const std::string_view begin = isSqliteWrite ? "BEGIN IMMEDIATE" : "BEGIN";
    while ((connection_ = database.takeIdle())) {
        try {
            connection_->setDeadline(deadline_);
            connection_->execute(begin);
            return;
        } catch (const DatabaseError&) {
            // A database server may have restarted since this connection was last used; a file cannot have. A server
            // that does not answer leaves every other connection waiting as long.
            if (connection_->dialect() == Dialect::Sqlite || steady_clock::now() >= deadline_) {
                connection_.reset();
                throw;
            }
        }
    }
    connection_ = std::make_unique<Connection>(database.location_, deadline_);
    connection_->setDeadline(deadline_);
    connection_->execute(begin);
}

Transaction::~Transaction() {
    if (!connection_) return;
    try {
        finish("ROLLBACK");
    } catch (const DatabaseError& error) {
        logging::warn("Dropped a database connection: {}", error.what());
    }
}

void Transaction::commit() {
    // When the answer to COMMIT is lost, the transaction's number lets another session learn whether it was made.
    // SQLite has made it or undone it by the time it answers, and a transaction that wrote nothing loses nothing.
    const std::string id =
        dialect() == Dialect::Postgres
            ? value<std::string>("SELECT COALESCE(pg_current_xact_id_if_assigned()::text, '')").value()
            : "";
    try {
        finish("COMMIT");
    } catch (const DatabaseError& error) {
        if (id.empty()) throw;
        const auto outcome = wasCommitted(database_.location_, id);
        if (!outcome) throw UnknownCommit(fmt::format("A commit may or may not have been made: {}", error.what()));
        if (!*outcome) throw;
        logging::warn("The answer to a commit was lost, but it was made: {}", error.what());
    }
}

Dialect Transaction::dialect() const {
    return connection_->dialect();
}

std::vector<Row> Transaction::run(std::string_view statement, std::span<const Cell> parameters,
                                  std::span<const Cell> shape) {
    try {
        return connection_->run(statement, parameters, shape);
    } catch (const DatabaseError&) {
        // Closing the connection rolls back, whatever state the failure left it in. A newer version of the service
        // makes the statements of older ones fail.
        connection_.reset();
        database_.suspectSchema();
        throw;
    }
}

void Transaction::finish(std::string_view statement) {
    execute(statement);
    database_.keepIdle(std::move(connection_));
    turn_.reset();
}

}  // namespace tovrane::server
