#pragma once

#include <string_view>

#include "base/Json.h"

namespace tovrane {

// Fields of the running game by dotted name: "user.gold", "user.items.0.name", or "server.yb" for the server record.

/// Null for an optional field that is absent.
Json getField(std::string_view field);

/// The state's digests are stamped afresh, and its items and pets become new objects.
void setField(std::string_view field, const Json& value);

}  // namespace tovrane
