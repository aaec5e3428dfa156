#pragma once

#include <string_view>

namespace tovrane {

/// What the game asks of the phone's native shell. On the desktop none of it does anything.
namespace nativeShell {

/// Android only. The reward comes through `onRewardAdViewComplete`, and only for a video watched to its end.
void showRewardedVideo();

/// The advert after a loss or a retreat.
void showInterstitial();
/// The advert for the fastest battle speed: Android only.
void showSpeedInterstitial();

void showBanner();
void hideBanner();

void joinChatGroup();
/// The chat group's number on this kind of phone; empty on the desktop, and when the build names none.
std::string_view chatGroupNumber();

/// What the login tells the service about the device and the distribution channel.
int platformCode();

}  // namespace nativeShell

}  // namespace tovrane
