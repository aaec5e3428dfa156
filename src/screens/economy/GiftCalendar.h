#pragma once

#include "core/GamePanel.h"

namespace tovrane {

class Reply;

/// A panel of seven days with one gift each. The service counts the days, and gives each day's gift once.
class GiftCalendar : public GamePanel {
protected:
    /// Applies a confirmed claim to the game and announces it.
    using Grantor = void (*)(GameData& game, const Reply& reply);

    explicit GiftCalendar(std::string_view layoutPath);

    /// Draws the calendar from the server record.
    virtual void onRefresh() = 0;

    /// Asks for today's gift. It is granted and saved even if the panel has closed by then.
    void claim(std::string_view action, Grantor grant);

    /// The name of a day's control: "day3".
    static std::string ofDay(std::string_view control, int day) { return std::string(control) + std::to_string(day); }

private:
    void onInit() override { onRefresh(); }
};

}  // namespace tovrane
