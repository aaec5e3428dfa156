#include "server/store/Connection.h"

#include <algorithm>
#include <functional>
#include <map>

#include <fmt/core.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include "server/store/Location.h"
#include "server/store/Watchdog.h"

namespace tovrane::server {
namespace {

/// Bounds what `wait` spends on the session's socket: past `deadline` it fails with `DatabaseError`.
void withDeadline(PGconn* session, Deadline deadline, const std::function<void()>& wait) {
    // Without a socket, libpq fails at once.
    if (!session || PQsocket(session) < 0) return wait();
    Watchdog::Watch watch(PQsocket(session), deadline);
    const auto throwIfCut = [&] {
        if (watch.end()) throw DatabaseError("The database did not answer in time");
    };
    try {
        wait();
    } catch (...) {
        throwIfCut();
        throw;
    }
    // Even when the answer came in time, a cut left nothing to send the next statement on.
    throwIfCut();
}

/// Statements that name only the changed columns of a row come in many variants; this bounds how many are kept.
constexpr std::size_t kMaxPreparedStatements = 256;

std::string withNamedParameters(std::string_view statement) {
    std::string named;
    int count = 0;
    for (const char c : statement) {
        if (c == '?') {
            named += fmt::format(":p{}", ++count);
        } else {
            named += c;
        }
    }
    return named;
}

/// A prepared statement and the cells that SOCI reads its parameters from and writes each row to.
class Prepared {
public:
    Prepared(soci::session& session, std::string_view text, std::span<const Cell> parameters,
             std::span<const Cell> shape)
        : parameters_(parameters.begin(), parameters.end()), row_(shape.begin(), shape.end()), statement_(session) {
        for (Cell& cell : parameters_) std::visit([this](auto& value) { statement_.exchange(soci::use(value)); }, cell);
        for (Cell& cell : row_) std::visit([this](auto& value) { statement_.exchange(soci::into(value)); }, cell);
        statement_.alloc();
        statement_.prepare(withNamedParameters(text));
        statement_.define_and_bind();
    }

    /// Always reads to the end: SQLite cannot commit while a statement has rows left.
    std::vector<Row> run(std::span<const Cell> parameters) {
        std::copy(parameters.begin(), parameters.end(), parameters_.begin());
        std::vector<Row> rows;
        for (bool hasRow = statement_.execute(true); hasRow && !row_.empty(); hasRow = statement_.fetch()) {
            rows.push_back(row_);
        }
        return rows;
    }

private:
    Row parameters_;
    Row row_;
    soci::statement statement_;
};

void runOnce(soci::session& session, std::string_view statement) {
    Prepared(session, statement, {}, {}).run({});
}

void openSqlite(soci::session& session, const std::string& path) {
    // SOCI reads a quoted value up to the next quote, and has no way to escape one.
    if (path.empty() || path.find('"') != std::string::npos) throw DatabaseError("Not a usable database path: " + path);
    session.open(*soci::factory_sqlite3(), fmt::format("db=\"{}\" timeout={}", path, kDatabasePatience.count()));
    runOnce(session, "PRAGMA journal_mode = WAL");
    runOnce(session, "PRAGMA synchronous = FULL");
}

/// The session of libpq under SOCI's. SOCI's library does not export the type information that a checked cast needs.
__attribute__((no_sanitize("vptr"))) PGconn* sessionOf(soci::session& session) {
    return static_cast<soci::postgresql_session_backend*>(session.get_backend())->conn_;
}

PGconn* openPostgres(soci::session& session, const std::string& url, Deadline deadline, Patience patience) {
    // libpq counts whole seconds here, and no fewer than two.
    static_assert(kLeastTimeToBegin >= std::chrono::seconds(2));
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left < kLeastTimeToBegin) throw DatabaseError("Too little time was left to connect to the database");
    // 0 is no limit, to libpq and to the server alike.
    const auto milliseconds = patience == Patience::Request ? std::chrono::milliseconds(kDatabasePatience).count() : 0;
    // After a URL's `?`, or a blank in libpq's key=value form; either way a later setting overrides an earlier one.
    const bool isUrl = url.find("://") != std::string::npos;
    const char before = isUrl ? (url.find('?') == std::string::npos ? '?' : '&') : ' ';
    const std::string withLimits =
        fmt::format("{}{}connect_timeout={}{}tcp_user_timeout={}", url, before,
                    std::chrono::floor<std::chrono::seconds>(left).count(), isUrl ? '&' : ' ', milliseconds);
    // The library's own complaint about a URL would quote it, password and all.
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> parsed(
        PQconninfoParse(withLimits.c_str(), nullptr), PQconninfoFree);
    if (!parsed)
        throw DatabaseError(isUrl ? "Not a usable PostgreSQL URL" : "Not a usable PostgreSQL connection string");
    // The connection's own timeout bounds the connecting, the watchdog the rest.
    session.open(*soci::factory_postgresql(), withLimits);
    withDeadline(sessionOf(session), deadline, [&] {
        runOnce(session, fmt::format("SET statement_timeout = {}", milliseconds));
        runOnce(session, fmt::format("SET idle_in_transaction_session_timeout = {}", milliseconds));
        runOnce(session, "SET client_min_messages = error");
    });
    return sessionOf(session);
}

/// One line for the log, without the bound values that SOCI's own message and PostgreSQL's details quote.
[[noreturn]] void rethrow(const soci::soci_error& error) {
    std::string message = error.get_error_message();
    message = message.substr(0, message.find("\nDETAIL"));
    std::ranges::replace(message, '\n', ' ');
    throw DatabaseError(message);
}

}  // namespace

Dialect dialectOf(std::string_view location) {
    const bool isUrl = location.starts_with("postgresql://") || location.starts_with("postgres://");
    return isUrl || isKeywordForm(location) ? Dialect::Postgres : Dialect::Sqlite;
}

struct Connection::Session {
    soci::session session;
    std::map<std::string, Prepared, std::less<>> prepared;
    /// Null for SQLite, whose waits its own timeout bounds.
    PGconn* postgres = nullptr;
};

Connection::Connection(const std::string& location, Deadline connectedBy, Patience patience)
    : dialect_(dialectOf(location)), session_(std::make_unique<Session>()) {
    try {
        if (dialect_ == Dialect::Sqlite) {
            openSqlite(session_->session, location);
        } else {
            session_->postgres = openPostgres(session_->session, location, connectedBy, patience);
        }
    } catch (const soci::soci_error& error) {
        rethrow(error);
    }
}

Connection::~Connection() = default;

std::vector<Row> Connection::run(std::string_view statement, std::span<const Cell> parameters,
                                 std::span<const Cell> shape) {
    auto& [session, prepared, postgres] = *session_;
    try {
        std::vector<Row> rows;
        withDeadline(postgres, deadline_.value_or(patienceFromNow()), [&] {
            auto found = prepared.find(statement);
            if (found == prepared.end()) {
                if (prepared.size() >= kMaxPreparedStatements) prepared.clear();
                found = prepared.try_emplace(std::string(statement), session, statement, parameters, shape).first;
            }
            rows = found->second.run(parameters);
        });
        return rows;
    } catch (const soci::soci_error& error) {
        rethrow(error);
    }
}

}  // namespace tovrane::server
