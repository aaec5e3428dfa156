#pragma once

#include "base/Clock.h"
#include "platform/scene/Scheduler.h"

namespace tovrane {

class WebService;

/// The web service's clock: asked for now and then, and advanced by frame time in between.
class TimeManager {
public:
    TimeManager(const Clock& device, WebService& web) : device_(device), web_(web) {}

    /// Asks for the time; the first call also starts the clock, from 0.
    void startTimer();
    void stopTimer() { timer_.cancel(); }
    /// Asks for the time. The answer fires `EVENT_REFRESH_DAILY_TASK`.
    void syncTime();

    /// Milliseconds since the epoch.
    double getServerTime() const { return serverTime_; }
    UnixTime serverSeconds() const { return static_cast<UnixTime>(serverTime_ / 1000); }
    /// Until the first answer the time means nothing, and whatever depends on it has to wait.
    bool isSynchronised() const { return synchronised_; }

private:
    void globalTimer(double dt);
    void setServerOffset(double serverOffset) { m_serverOffset = serverOffset; }
    void setServerTime(double time);

    const Clock& device_;
    WebService& web_;
    double serverTime_ = 0;
    double m_serverOffset = 0;
    double dtTime_ = 0;
    bool synchronised_ = false;
    Timer timer_;
};

}  // namespace tovrane
