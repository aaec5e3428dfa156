/*
 * Sets up the folder, service and clock of a test, and starts the game over them. New games go
 * through restart, which applies the options and brings a network without faults, while the
 * service, its accounts and the clock carry on.
 */
#include "support/PlayTest.h"

#include <ctime>

#include "base/BuildConfig.h"
#include "base/Log.h"
#include "core/Globals.h"
#include "model/save/FileCache.h"

namespace tovrane {

namespace {

/// Far from midnight in whatever time zone the tests run.
UnixTime localNoon() {
    // mktime reads this as local time, and -1 lets it find out whether summer time holds.
    std::tm noon{.tm_hour = 12, .tm_mday = 10, .tm_mon = 0, .tm_year = 2025 - 1900, .tm_isdst = -1};
    return std::mktime(&noon);
}

}  // namespace

PlayTest::PlayTest()
    : clock(localNoon()),
      service({.database = folder / "service.db", .clock = &clock}),
      staff(folder / "service.db", &clock),
      options{.server = service.url()} {
    logging::setLevel(logging::Level::Warning);
    switchTo("first");
}

void PlayTest::restart() {
    // The game refers to the network, so it goes before the network is replaced.
    play.reset();
    network.emplace(clock);
    play.emplace(options, DriverRig{clock, random, *network, audio, bridge});
}

void PlayTest::onEveryScreen(const std::function<void(Size window)>& look) {
    for (const Size window : {Size{640, 960}, Size{750, 1334}, Size{1080, 2340}}) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        options.size = window;
        restart();
        play->hub();
        look(window);
    }
}

void PlayTest::switchTo(const std::string& installation) {
    options.dataDir = folder / installation;
    restart();
}

void PlayTest::logInAgain() {
    game().save();
    restart();
    play->hub();
}

void PlayTest::enterHub() {
    play->hub();
    play->wait(1.1);
}

void PlayTest::enterHubWithYb(int yb) {
    // The grant needs the account's id, so a game still on its title screen has to log in first.
    if (play->visible("LoginScene")) play->hub();
    staff.grantYb(account().id, yb);
    enterHub();
    play->tips();
}

GameData& PlayTest::game() {
    return mFileCache->getCache();
}

ServerRecord& PlayTest::account() {
    return mSerData->data;
}

GameData PlayTest::saved() {
    GameData state = FileCache(dataDir() / SAVEDATAKEY, clock).getCache();
    // The cache that made this copy is already gone, so the copy must not keep a saver.
    state.saver = nullptr;
    return state;
}

double PlayTest::ybOnTheService() {
    logInAgain();
    return account().yb;
}

}  // namespace tovrane
