#include "app/Installation.h"

#include "base/Hash.h"

namespace tovrane {

namespace {

std::string withFinalSlash(const std::string& url) {
    return url.ends_with('/') ? url : url + '/';
}

}  // namespace

std::filesystem::path defaultDataDirectory(const std::optional<std::string>& serverUrl) {
    constexpr std::size_t kDigitsInName = 12;
    return userDataHome() / "tovrane" /
           (serverUrl ? "server-" + sha256Hex(withFinalSlash(*serverUrl)).substr(0, kDigitsInName) : "local");
}

Installation::Installation(const std::filesystem::path& folder, const std::optional<std::string>& serverUrl,
                           const Clock& clock)
    : clock_(clock), directory_(folder), settings_(directory_ / "settings.json") {
    if (!serverUrl) {
        embeddedService_ = std::make_unique<server::Service>(
            server::ServiceOptions{.database = std::filesystem::absolute(directory_ / "service.db"), .clock = &clock});
    }
    webHost_ = serverUrl ? withFinalSlash(*serverUrl) : embeddedService_->url();
}

Host Installation::host(RandomSource& random, HttpTransport& transport, AudioDevice& audio, NativeBridge& bridge) {
    return {clock_, random, transport, audio, bridge, settings_, directory_.installationId(), webHost_};
}

}  // namespace tovrane
