#pragma once

#include <cstdint>
#include <string>

namespace tovrane::server {

class Sql;

/// The newest schema version that this program knows.
std::int64_t latestSchemaVersion();

/// The version of the schema as the database says, without locking anything: 0 before it is made, and beyond
/// `latestSchemaVersion` once a newer version of the service has upgraded it.
std::int64_t schemaVersionIn(Sql& sql);

/// Creates the schema of the database at `location`, or brings it up to `version`, and says which version it has
/// then; a `version` beyond the program's is its latest. Safe when several instances start together: one upgrades, and
/// the others wait for it however long it takes, saying so in the log. A database whose schema is current costs one
/// read and locks nothing.
///
/// An upgrade is one transaction with no deadline: it is done whole or not at all, even when its process is killed,
/// and it logs each step with the time it took. Only the connecting has a limit.
/// Throws `DatabaseError` on a database that a later version of the service has changed, and leaves it alone.
std::int64_t upgradeSchema(const std::string& location, std::int64_t version = latestSchemaVersion());

/// Creates the schema, or brings it up to the latest version, in the transaction of `sql`, under its deadline. For a
/// database that lives on one connection only, as SQLite's in memory does.
void upgradeSchemaIn(Sql& sql);

}  // namespace tovrane::server
