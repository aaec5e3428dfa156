/*
 * Turns a database location into a line for the log, with `***` in place of the password values it
 * finds. `describeLocation` asks for the dialect first, then lets `isKeywordForm` choose between
 * two scanners, one for URLs and one for `key=value` settings. Both copy the rest of the text as
 * it was written.
 */
#include "server/store/Location.h"

#include <algorithm>
#include <cctype>

#include "server/store/Connection.h"

namespace tovrane::server {
namespace {

constexpr std::string_view kMask = "***";

bool isBlank(char c) {
    // The cast matters: `std::isspace` is undefined for a negative `char`, which a non-ASCII byte
    // can be.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

/// In a URL, the password between the user's colon and the `@`, and any `password=` among the settings after `?`.
std::string maskedUrl(std::string_view url) {
    std::string masked(url);
    const std::size_t authority = masked.find("://") + 3;
    const std::size_t hostEnd = masked.find_first_of("/?", authority);
    // The last `@` before the path or query ends the password, so one that contains `@` is masked
    // whole: `keeper:a@b@db` becomes `keeper:***@db`.
    const std::size_t at = masked.rfind('@', hostEnd == std::string::npos ? masked.size() : hostEnd);
    if (at != std::string::npos && at >= authority) {
        const std::size_t colon = masked.find(':', authority);
        // In `keeper@db:5432` the first colon comes after the `@` and begins a port, so nothing is
        // replaced.
        if (colon < at) masked.replace(colon + 1, at - colon - 1, kMask);
    }
    for (std::size_t query = masked.find('?'); query != std::string::npos; query = masked.find('&', query + 1)) {
        constexpr std::string_view kKey = "password=";
        if (masked.compare(query + 1, kKey.size(), kKey) != 0) continue;
        const std::size_t value = query + 1 + kKey.size();
        const std::size_t end = masked.find('&', value);
        masked.replace(value, (end == std::string::npos ? masked.size() : end) - value, kMask);
    }
    return masked;
}

/// In `key=value` settings, the value of `password`, quoted or not.
std::string maskedSettings(std::string_view settings) {
    std::string masked;
    std::size_t at = 0;
    while (at < settings.size()) {
        const std::size_t keyStart = at;
        while (at < settings.size() && isKeyChar(settings[at])) ++at;
        const std::string_view key = settings.substr(keyStart, at - keyStart);
        while (at < settings.size() && settings[at] != '=' && isBlank(settings[at])) ++at;
        if (at >= settings.size() || settings[at] != '=' || key.empty()) {
            // Not a setting: kept as it is up to the next blank.
            while (at < settings.size() && !isBlank(settings[at])) ++at;
            while (at < settings.size() && isBlank(settings[at])) ++at;
            masked.append(settings.substr(keyStart, at - keyStart));
            continue;
        }
        ++at;
        while (at < settings.size() && isBlank(settings[at])) ++at;
        const std::size_t valueStart = at;
        if (at < settings.size() && settings[at] == '\'') {
            for (++at; at < settings.size() && settings[at] != '\''; ++at) {
                // Steps over the escaped character, so that `\'` does not end the value.
                if (settings[at] == '\\') ++at;
            }
            // Steps past the closing quote. Without one, or after a final backslash, `at` may
            // already be at or beyond the end, and the limit keeps the `substr` calls below in
            // range.
            at = std::min(at + 1, settings.size());
        } else {
            while (at < settings.size() && !isBlank(settings[at])) {
                if (settings[at] == '\\') ++at;
                at = std::min(at + 1, settings.size());
            }
        }
        masked.append(settings.substr(keyStart, valueStart - keyStart));
        // The quotes are part of the value: `password = 'a b' host=db` becomes `password = ***
        // host=db`.
        masked.append(key == "password" ? kMask : settings.substr(valueStart, at - valueStart));
        // Blanks after the value are used up here, because the next round must start right at a
        // key to recognise it.
        const std::size_t blanks = at;
        while (at < settings.size() && isBlank(settings[at])) ++at;
        masked.append(settings.substr(blanks, at - blanks));
    }
    return masked;
}

}  // namespace

bool isKeywordForm(std::string_view location) {
    std::size_t at = 0;
    while (at < location.size() && isBlank(location[at])) ++at;
    const std::size_t keyStart = at;
    while (at < location.size() && isKeyChar(location[at])) ++at;
    if (at == keyStart) return false;
    while (at < location.size() && isBlank(location[at])) ++at;
    return at < location.size() && location[at] == '=';
}

std::string describeLocation(std::string_view location) {
    if (dialectOf(location) == Dialect::Sqlite) return "SQLite " + std::string(location);
    return "PostgreSQL " + (isKeywordForm(location) ? maskedSettings(location) : maskedUrl(location));
}

}  // namespace tovrane::server
