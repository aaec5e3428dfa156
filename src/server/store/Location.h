#pragma once

#include <string>
#include <string_view>

namespace tovrane::server {

/// Whether `location` begins as libpq's `key=value` settings do: a word, then `=`.
bool isKeywordForm(std::string_view location);

/// The database's kind and place for the log, with any password masked: "PostgreSQL postgresql://keeper:***@db/game".
std::string describeLocation(std::string_view location);

}  // namespace tovrane::server
