/*
 * Forwards the game's requests for adverts and the chat group to methods of the phone's native
 * code, found by name. Requests pass through `call`, which picks the Android or the iOS target
 * from the system that the host's bridge reports. `mGameWorld` has to be set before any function
 * here runs, as each one reads the bridge from it.
 */
#include "core/NativeShell.h"

#include "base/BuildConfig.h"
#include "core/Globals.h"
#include "platform/system/NativeBridge.h"

namespace tovrane {

namespace nativeShell {
namespace {

bool runsOn(OperatingSystem system) {
    return mGameWorld->host().bridge.system() == system;
}

// An empty iOS name marks a request as Android only: an iPhone then skips it.
void call(std::string_view androidMethod, std::string_view iosMethod = {}) {
    NativeBridge& bridge = mGameWorld->host().bridge;
    if (runsOn(OperatingSystem::Android)) bridge.call("AppActivity", androidMethod);
    if (runsOn(OperatingSystem::Ios) && !iosMethod.empty()) bridge.call("RootViewController", iosMethod);
}

}  // namespace

void showRewardedVideo() {
    call("openRewardAdView");
}

void showInterstitial() {
    call("openInterstitialAdView", "showInter");
}

void showSpeedInterstitial() {
    call("openInterstitialAdView");
}

void showBanner() {
    call("openBannerAdView", "showAdBanner");
}

void hideBanner() {
    call("closeBannerAdView", "hideAdBanner");
}

void joinChatGroup() {
    call("joinQQ", "joinQQ");
}

std::string_view chatGroupNumber() {
    if (runsOn(OperatingSystem::Android)) return kChatGroupAndroid;
    return runsOn(OperatingSystem::Ios) ? kChatGroupIos : "";
}

// Takes three consecutive codes from one channel: with a `CHANNEL_ID` of 10, desktop gives 10, iOS
// 11 and Android 12. Channel ids less than 3 apart would share codes.
int platformCode() {
    if (runsOn(OperatingSystem::Android)) return CHANNEL_ID + 2;
    return runsOn(OperatingSystem::Ios) ? CHANNEL_ID + 1 : CHANNEL_ID;
}

}  // namespace nativeShell

}  // namespace tovrane
