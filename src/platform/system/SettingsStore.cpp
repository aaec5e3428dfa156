/*
 * Keeps all settings as strings in memory, read from a JSON file once and written back whole on
 * each change.
 */
#include "platform/system/SettingsStore.h"

#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/SafeFile.h"

namespace tovrane {

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    const Json stored = parseJson(readFile(file_).value_or("")).value_or(Json::object());
    for (const auto& [key, value] : stored.items()) {
        // Values of other types are skipped, and are gone from the file after the next write.
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
}

std::string SettingsStore::text(const std::string& key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

int SettingsStore::integer(const std::string& key, int fallback) const {
    const std::string digits = text(key);
    int value = fallback;
    // Leaves the value alone when no number can be read or it does not fit an int, so the fallback
    // stands; "12px" gives 12.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

void SettingsStore::setText(const std::string& key, std::string value) {
    values_[key] = std::move(value);
    writeFileSafely(file_, dumpJson(values_));
}

}  // namespace tovrane
