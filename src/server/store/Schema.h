#pragma once

namespace tovrane::server {

class Sql;

/// Applies the schema changes that the database has not had yet. Safe when several instances start together.
/// Throws `DatabaseError` on a database that a later version of the service has changed.
void migrate(Sql& sql);

}  // namespace tovrane::server
