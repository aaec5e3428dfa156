#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/Host.h"
#include "platform/system/SettingsStore.h"
#include "platform/system/WritableDirectory.h"
#include "server/Service.h"

namespace tovrane {

/// The system's place for the player's files, with a folder for each service: a save that met a new account on
/// another service would be barred for good.
std::filesystem::path defaultDataDirectory(const std::optional<std::string>& serverUrl);

/// One player's folder, held by this process, and the web service that goes with it.
class Installation {
public:
    /// Without a URL the service runs inside this process, on a database in the folder.
    Installation(const std::filesystem::path& folder, const std::optional<std::string>& serverUrl, const Clock& clock);

    const WritableDirectory& directory() const { return directory_; }

    Host host(RandomSource& random, HttpTransport& transport, AudioDevice& audio, NativeBridge& bridge);

private:
    const Clock& clock_;
    WritableDirectory directory_;
    SettingsStore settings_;
    std::unique_ptr<server::Service> embeddedService_;
    std::string webHost_;
};

}  // namespace tovrane
