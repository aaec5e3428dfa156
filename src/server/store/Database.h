#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "server/store/Connection.h"
#include "server/store/Sql.h"
#include "server/store/SqliteWriter.h"

namespace tovrane::server {

enum class Access { Read, Write };

/// How often an instance asks which version of the schema the database has, besides at once after a statement failed.
inline constexpr std::chrono::seconds kSchemaCheckEvery{30};

/// The service's whole state. Any number of threads may run transactions on it, and any number of processes may
/// have it open.
///
/// Once a newer version of the service has upgraded it, which this one learns within `schemaCheckEvery` or soon after
/// a statement fails, every transaction is refused with `DatabaseError`, and the log says why, once.
class Database {
public:
    /// Creates the schema or brings it up to date, waiting for another instance's upgrade as long as it lasts. Throws
    /// `DatabaseError` when that fails.
    explicit Database(std::string location, std::chrono::milliseconds schemaCheckEvery = kSchemaCheckEvery);
    ~Database();

    /// Runs `work`, which begins its own write transactions, where this database's writes are made: for SQLite, in
    /// its turn after those asked before, on the writer's thread while others wait and here otherwise; for PostgreSQL,
    /// here. Returns what `work` returns and throws what it throws. Its transactions end every wait by the deadline
    /// that a transaction begun here would have, which is also how long it waits for its turn: `DatabaseError` when
    /// that is past, or when less than `kLeastTimeToBegin` is left of it now.
    ///
    /// A write transaction begun anywhere else waits for its own turn, while SQLite's writer thread waits for it.
    template <class Work>
    std::invoke_result_t<Work&> writing(Work work);

private:
    friend class Transaction;

    void runWriting(const std::function<void()>& work);
    /// Throws `DatabaseError` when a newer version has upgraded the database, or, unless `isTimeJudged`, when less
    /// than `kLeastTimeToBegin` is left before `deadline`.
    void refuseToBegin(Deadline deadline, bool isTimeJudged) const;

    std::unique_ptr<Connection> takeIdle();
    void keepIdle(std::unique_ptr<Connection> connection);

    void watchSchema(const std::stop_token& stop, std::chrono::milliseconds every);
    /// Has the schema checked at once.
    void suspectSchema();

    std::string location_;
    std::mutex idleMutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
    /// SQLite has one writer at a time and lets the others poll, whoever polls first, so every write in this process
    /// goes through one queue instead. Empty for PostgreSQL. Ends before the connections that it uses.
    std::unique_ptr<SqliteWriter> sqliteWriter_;
    std::atomic<bool> isSuperseded_ = false;
    std::mutex watchMutex_;
    std::condition_variable_any watchWoken_;
    bool isSuspect_ = false;
    /// Stops first.
    std::jthread schemaWatch_;
};

/// A commit whose outcome could not be learnt: the database failed during it and also when asked about it.
struct UnknownCommit : DatabaseError {
    using DatabaseError::DatabaseError;
};

/// While it lasts, the transactions that this thread begins end every wait by `deadline`, rather than
/// `kDatabasePatience` after they began: a request that waited for a thread has only the rest of its time.
class DeadlineScope {
public:
    explicit DeadlineScope(Deadline deadline);
    ~DeadlineScope();
    DeadlineScope(const DeadlineScope&) = delete;
    DeadlineScope& operator=(const DeadlineScope&) = delete;

private:
    std::optional<Deadline> outer_;
};

/// Rolls back unless committed. Its wait for the writer's turn and its waits on PostgreSQL, for the connection, each
/// statement and the commit, all end by one deadline: `kDatabasePatience` after it began, at the latest.
class Transaction final : public Sql {
public:
    /// Throws `DatabaseError` at once, touching nothing, when less than `kLeastTimeToBegin` is left of the deadline.
    Transaction(Database& database, Access access);
    ~Transaction();

    /// Once this returns, the changes survive a crash or a power cut. When it throws, they were not made, unless it
    /// throws `UnknownCommit`.
    void commit();

    Dialect dialect() const override;
    std::vector<Row> run(std::string_view statement, std::span<const Cell> parameters,
                         std::span<const Cell> shape) override;

private:
    void finish(std::string_view statement);

    Database& database_;
    const Deadline deadline_;
    /// Held by a write to SQLite begun outside `Database::writing`.
    std::optional<SqliteWriter::Turn> turn_;
    std::unique_ptr<Connection> connection_;
};

template <class Work>
std::invoke_result_t<Work&> Database::writing(Work work) {
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
        runWriting(work);
    } else {
        std::optional<Result> result;
        runWriting([&] { result.emplace(work()); });
        return std::move(*result);
    }
}

}  // namespace tovrane::server
