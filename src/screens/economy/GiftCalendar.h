#pragma once

#include "core/GamePanel.h"
#include "core/web/WebService.h"

namespace tovrane {

/// A panel of seven days with one gift each. The service counts the days, and gives each day's gift once.
class GiftCalendar : public GamePanel {
protected:
    explicit GiftCalendar(std::string_view layoutPath);

    /// Draws the calendar from the server record.
    virtual void onRefresh() = 0;

    /// Asks for today's gift. The settler of `action` grants it, even if the panel has closed by then; `goods` is what
    /// it needs to know of the claim.
    void claim(std::string_view action, Params goods = {});

    /// The name of a day's control: "day3".
    static std::string ofDay(std::string_view control, int day) { return std::string(control) + std::to_string(day); }

private:
    void onInit() override { onRefresh(); }
};

}  // namespace tovrane
