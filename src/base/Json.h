#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tovrane {

/// Objects keep their keys sorted, so equal content gives equal text.
using Json = nlohmann::json;

/// Nothing for text that is not JSON, or that nests deeper than anything the game writes.
std::optional<Json> parseJson(std::string_view text);

/// Compact text from which every number comes back exactly. Throws `Failure` on NaN and infinity, which JSON lacks.
std::string dumpJson(const Json& value);

/// The web service may send a number as numeric text. Nothing for any other value.
std::optional<double> numberOf(const Json& value);

/// The member `key` of an object; null when there is none or `value` is no object.
const Json& memberOf(const Json& value, std::string_view key);

}  // namespace tovrane
