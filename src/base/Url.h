#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovrane {

/// `text` as the value of a query or form field: everything but the unreserved characters is escaped.
std::string percentEncode(std::string_view text);

/// The reverse, which also reads "+" as a space. Nothing for a broken escape.
std::optional<std::string> percentDecode(std::string_view text);

}  // namespace tovrane
