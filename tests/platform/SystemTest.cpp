/*
 * Tests the layer between the program and the operating system: resource lookup, settings, the
 * writable folder, HTTP, audio and the fitting of the screen into a window. The tests are
 * independent of each other and use real files in temporary folders, real sockets on the loopback
 * address and SDL's own driver selection.
 */
#include <cerrno>
#include <cstdlib>
#include <optional>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "base/Failure.h"
#include "base/FileDescriptor.h"
#include "base/SafeFile.h"
#include "base/TempDir.h"
#include "platform/audio/AudioDevice.h"
#include "platform/net/CurlTransport.h"
#include "platform/system/DesktopLoop.h"
#include "platform/system/SettingsStore.h"
#include "platform/system/WritableDirectory.h"

namespace tovrane {
namespace {

TEST(ResourceFolders, TheFirstFolderWinsAndNoPathLeavesItsFolder) {
    const TempDir root;
    for (const char* folder : {"upd", "res"}) {
        std::filesystem::create_directory(root / folder);
        writeFileSafely(root / folder / "a.png", "");
    }
    writeFileSafely(root / "res/b.png", "");
    writeFileSafely(root / "secret", "");
    const ResourceFolders folders({root / "upd", root / "res"});

    EXPECT_EQ(folders.find("a.png"), root / "upd/a.png");
    EXPECT_EQ(folders.find("b.png"), root / "res/b.png");
    // Each name would reach something if it were simply joined to a folder. `root / "secret"` is
    // absolute and exists, and the empty name is the folder itself. The explicit length 7 keeps
    // the NUL inside the string; a C call would stop there and find "a.png". The 9000 characters
    // exceed what the system accepts as a path, which must give no result instead of an exception.
    const std::string unsafe[] = {"../secret", root / "secret", "", std::string("a.png\0x", 7), std::string(9000, 'a')};
    for (const std::string& path : unsafe) EXPECT_FALSE(folders.find(path)) << path;
}

TEST(SettingsStore, KeepsValuesAndSurvivesADamagedFile) {
    const TempDir folder;
    // Each store is a temporary that is gone by the end of its statement, so the next one can know
    // the value only from the file.
    SettingsStore(folder / "settings").setInteger("off", 1);
    EXPECT_EQ(SettingsStore(folder / "settings").integer("off"), 1);

    // JSON cut off in the middle, as after a broken write: reading falls back to the caller's
    // default. Failing to write, in contrast, is reported by an exception.
    writeFileSafely(folder / "settings", "{\"off\":");
    EXPECT_EQ(SettingsStore(folder / "settings").integer("off", 5), 5);
    EXPECT_THROW(SettingsStore(folder / "nowhere/settings").setText("a", "b"), Failure);
}

TEST(WritableDirectory, HasOneHolderAtATimeAndOneIdentifierForEver) {
    const TempDir folder;
    std::string id;
    {
        // The block ends the first holder's claim; only then can the folder be opened again below,
        // with the same identifier.
        const WritableDirectory first(folder / "a");
        id = first.installationId();
        EXPECT_THROW(WritableDirectory{folder / "a"}, Failure);
    }
    EXPECT_EQ(WritableDirectory(folder / "a").installationId(), id);
    EXPECT_NE(WritableDirectory(folder / "b").installationId(), id);
}

TEST(CurlTransport, ReportsAFailureLaterAndSpeaksOnlyHttp) {
    CurlTransport transport;
    int failures = 0;
    // The first address refuses the connection, the second has a scheme that is not HTTP. Both
    // count as transport errors.
    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/passwd"}) {
        transport.send({url}, [&](const HttpResponse& response) { failures += response.transportError.has_value(); });
    }
    // `send` must not call back before it returns, even if the failure is already certain; callers
    // may still be setting up their state.
    EXPECT_EQ(failures, 0);
    transport.finishAll();
    EXPECT_EQ(failures, 2);
}

TEST(CurlTransport, AbandonsAStalledRequestAtItsTimeLimitAndResetsItsConnection) {
    // A server that takes connections and never answers.
    const FileDescriptor listener(socket(AF_INET, SOCK_STREAM, 0));
    // Port 0 lets the system pick a free one; `getsockname` reads it back for the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener.get(), reinterpret_cast<sockaddr*>(&address), length), 0);
    // The system completes connections into this queue without `accept`, so the client connects,
    // sends its request and waits in vain.
    ASSERT_EQ(listen(listener.get(), 4), 0);
    ASSERT_EQ(getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &length), 0);

    CurlTransport transport;
    std::optional<HttpResponse> outcome;
    transport.send(
        {.url = fmt::format("http://127.0.0.1:{}/cp.php?act=costyb", ntohs(address.sin_port)), .timeLimit = 0.3},
        [&](const HttpResponse& response) { outcome = response; });
    transport.finishAll();
    ASSERT_TRUE(outcome && outcome->transportError);
    // 28 is curl's code for an operation that timed out; a refused connection would carry another
    // one.
    EXPECT_THAT(*outcome->transportError, testing::HasSubstr("error 28")) << "timed out";

    // The connection is reset, so that nothing of the request that the system still held goes out later.
    const FileDescriptor connection(accept(listener.get(), nullptr, nullptr));
    ASSERT_TRUE(connection.isOpen());
    std::string received(4096, '\0');
    ssize_t count = 0;
    // Reads past whatever had arrived. An orderly close would end the loop with 0, a reset ends it
    // with -1.
    while ((count = read(connection.get(), received.data(), received.size())) > 0) {
    }
    EXPECT_EQ(count, -1) << "closed, not reset";
    EXPECT_EQ(errno, ECONNRESET);
}

TEST(AudioDevice, PlaysWhatThereIsAndIsSilentWithoutAnOutput) {
    const ResourceFolders resources({packagedResources()});
    // SDL reads the variable when audio is opened, so it has to be set before each
    // `openAudioDevice`. An unknown driver still yields a usable device object that merely reports
    // that nothing was played.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(openAudioDevice(resources)->playEffect("music/sound/button.mp3", false));

    // SDL's dummy driver accepts sound without any hardware, so a `false` from here on is due to
    // the file.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto audio = openAudioDevice(resources);
    audio->playMusic("music/bgm/login.mp3");
    EXPECT_TRUE(audio->playEffect("music/sound/button.mp3", false));
    EXPECT_FALSE(audio->playEffect("music/sound/missing.mp3", false));
}

TEST(Letterbox, KeepsTheWholeScreenInAnyWindow) {
    // The smaller ratio decides: 667 / 1334 = 0.5 against 1920 / 750 = 2.56, giving 375 x 667. The
    // left margin (1920 - 375) / 2 = 772.5 is rounded down. In the second window the width
    // decides, and the margin of 166.5 goes above and below.
    EXPECT_EQ(letterbox({1920, 667}, {750, 1334}), Rect(772, 0, 375, 667));
    EXPECT_EQ(letterbox({375, 1000}, {750, 1334}), Rect(0, 166, 375, 667));
}

}  // namespace
}  // namespace tovrane
