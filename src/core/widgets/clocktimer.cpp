/*
 * Shows a clock that takes the server's time on entering the scene and then counts on by itself,
 * one second per tick, until the next refresh corrects it.
 */
#include "core/widgets/clocktimer.h"

#include "core/Globals.h"
#include "core/TimeManager.h"
#include "platform/scene/Label.h"

namespace tovrane {

clocktimer::clocktimer() : lbltime_(add<Label>("", 30)) {
    lbltime_.setName("lbltime");
    lbltime_.setAnchor({0, 0.5});
    lbltime_.setColor(Color::hex(0xa8c4dc));
    lbltime_.setOutline(Color::hex(0x070a16));
}

void clocktimer::refresh() {
    time_ = mGameWorld->getTimeManager().getServerTime() / 1000;
}

void clocktimer::onEnter() {
    refresh();
    every(1, [this] { lbltime_.setText(localTimeText(static_cast<UnixTime>(++time_))); });
}

}  // namespace tovrane
