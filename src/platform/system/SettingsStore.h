#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace tovrane {

/// Small settings that outlive the process. Every change is on the disk before its setter returns.
class SettingsStore {
public:
    /// A file that is missing or damaged gives the defaults.
    explicit SettingsStore(std::filesystem::path file);

    std::string text(const std::string& key, std::string_view fallback = {}) const;
    int integer(const std::string& key, int fallback = 0) const;

    void setText(const std::string& key, std::string value);
    void setInteger(const std::string& key, int value) { setText(key, std::to_string(value)); }

private:
    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
};

}  // namespace tovrane
