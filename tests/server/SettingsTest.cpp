/*
 * Checks how settings are loaded from TOML: the default file against a default-constructed
 * Settings, a partial text against hand-built expectations, and a list of bad texts that must each
 * throw Failure. The last two go through one helper that writes the text to a temporary file, so
 * loadSettings is exercised on a real path.
 */
#include <gtest/gtest.h>

#include "base/Failure.h"
#include "base/SafeFile.h"
#include "base/TempDir.h"
#include "server/Settings.h"

namespace tovrane::server {
namespace {

Settings settingsFrom(std::string_view text) {
    const TempDir folder;
    writeFileSafely(folder / "settings.toml", text);
    // The result is built before `folder` is destroyed, so the file is still there while it is
    // read.
    return loadSettings(folder / "settings.toml");
}

TEST(SettingsFile, TheCommentedOneHoldsTheDefaults) {
    // A default changed in the struct or in the file alone fails here; both must change together.
    EXPECT_EQ(loadSettings(DEFAULT_SETTINGS), Settings{});
}

TEST(SettingsFile, OverridesOnlyWhatItSets) {
    Settings expected;
    expected.welfareCode = "SPRING7";
    // Seconds since the epoch: 09:00 at +08:00 is 01:00 UTC, hence 3600, and midnight UTC a day
    // later is 86400.
    expected.bank.period = {3600, 86400};
    expected.ladder = {{.upTo = 10, .daily = {.yb = 5}}};
    // The text leaves out every_seconds, so the 3 must survive from the defaults although its
    // table is given.
    expected.newAccounts = {.burst = 0, .everySeconds = 3, .trustedProxies = {"10.0.0.2", "fd00::2"}};
    EXPECT_EQ(settingsFrom(R"(
        welfare.code = "SPRING7"
        bank = { start = 1970-01-01T09:00:00+08:00, end = 1970-01-02T00:00:00Z }
        rewards.ladder = [{ up_to = 10, yb = 5 }]
        new_accounts = { burst = 0, trusted_proxies = ["10.0.0.2", "fd00::2"] })"),
              expected);
}

TEST(SettingsFile, AMistakeStopsTheStart) {
    for (const char* text : {"notice = ",
                             "notise = 'x'",
                             "notice = 3",
                             "welfare = 3",
                             "welfare.yb = -1",
                             "welfare.yb = 1.5",
                             "welfare.code = 'spring7'",
                             "bank.stake = 0",
                             "bank.start = 2027-01-01T00:00:00Z",
                             "bank.end = 2027-01-01T00:00:00",
                             "rewards.ladder = [{ up_to = 9 }, { up_to = 3 }]",
                             "connections.unsent_answers_mb = 0",
                             "new_accounts.burst = -1",
                             "new_accounts.burst = 9223372036854775807",
                             "new_accounts.burst = 1000001",
                             "new_accounts.every_seconds = 0",
                             "new_accounts.every_seconds = 9223372036854775807",
                             "new_accounts.addresses = 0",
                             "new_accounts.addresses = -9223372036854775808",
                             "new_accounts.trusted_proxies = '10.0.0.2'",
                             "new_accounts.trusted_proxies = ['proxy.example']",
                             "new_accounts.trusted_proxies = [2]",
                             "new_accounts.trusted_proxies = ['10.0.0.0/8']",
                             "new_accounts.limit = 3"}) {
        // Each text is loaded by itself, and the message names the one that was accepted.
        EXPECT_THROW(settingsFrom(text), Failure) << text;
    }
}

}  // namespace
}  // namespace tovrane::server
