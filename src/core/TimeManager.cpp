/*
 * Keeps an estimate of the server's time in milliseconds: each good reply sets it, and every frame
 * adds its own length. A fresh request goes out after each 300 seconds of frame time. A failed
 * reply changes nothing, so the clock runs on until the next request.
 */
#include "core/TimeManager.h"

#include "base/Log.h"
#include "core/Globals.h"
#include "core/web/WebService.h"

namespace tovrane {

namespace {

constexpr double kSecondsBetweenSyncs = 300;

}  // namespace

void TimeManager::startTimer() {
    if (!timer_.active()) {
        serverTime_ = m_serverOffset = dtTime_ = 0;
        synchronised_ = false;
        timer_ = mSchedule->everyFrame([this](double dt) { globalTimer(dt); });
    }
    syncTime();
}

void TimeManager::syncTime() {
    web_.askTime([this, startTime = device_.now()](const Reply& reply) {
        if (!reply.ok()) return;
        const auto seconds = static_cast<double>(reply.body().time("time"));
        // The offset must be set first, as `setServerTime` adds it. A request sent at device
        // second 100 and answered at 102 gives 2000 ms on top of the time in the reply.
        setServerOffset(static_cast<double>(device_.now() - startTime) * 1000);
        setServerTime(seconds * 1000);
        fire(GameEvent::EVENT_REFRESH_DAILY_TASK);
    });
}

void TimeManager::globalTimer(double dt) {
    serverTime_ += dt * 1000;
    dtTime_ += dt;
    if (dtTime_ < kSecondsBetweenSyncs) return;
    dtTime_ = 0;
    syncTime();
}

void TimeManager::setServerTime(double time) {
    serverTime_ = time + m_serverOffset;
    synchronised_ = true;
    logging::debug("server time {:.0f}", serverTime_);
}

}  // namespace tovrane
