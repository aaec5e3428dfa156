/*
 * Reads and writes JSON for the rest of the game, turning bad input into an empty result and
 * unwritable numbers into a `Failure`. Text is checked for depth before the parser sees it.
 * `numberOf` and `memberOf` let callers read loosely typed replies without testing each type
 * first.
 */
#include "base/Json.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "base/Failure.h"
#include "base/NumberText.h"

namespace tovrane {

namespace {

/// Copying and writing a value recurse, so outside text must not choose the depth.
constexpr int kMaxDepth = 32;

// Counts open brackets outside strings, without judging whether the text is valid; that is left to
// the parser. Thirty-two nested arrays pass, and the thirty-third bracket makes the depth 33 and
// ends the scan.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that `\"` does not end the string and expose the
            // brackets in it to the count.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

bool allFinite(const Json& value) {
    if (value.is_structured()) return std::all_of(value.begin(), value.end(), allFinite);
    return !value.is_number_float() || std::isfinite(value.get<double>());
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (nestsTooDeep(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string dumpJson(const Json& value) {
    // The library would write NaN or infinity as `null`, and the number would be lost unnoticed.
    require(allFinite(value), "a number that is not finite cannot be written as JSON");
    // An indent of -1 keeps everything on one line. Invalid UTF-8 is replaced by U+FFFD instead of
    // making `dump` throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<double> numberOf(const Json& value) {
    if (value.is_number()) return value.get<double>();
    // The whole string must be a number: "12" gives 12, while "12 px" gives nothing.
    if (value.is_string()) return parseNumber(value.get_ref<const std::string&>());
    return std::nullopt;
}

const Json& memberOf(const Json& value, std::string_view key) {
    // Static, so the reference returned for a missing member stays valid. A reference to a member
    // that was found lasts no longer than `value` does.
    static const Json absent;
    const auto found = value.find(key);
    return found == value.end() ? absent : *found;
}

}  // namespace tovrane
