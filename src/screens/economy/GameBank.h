#pragma once

#include <string>

#include "base/Clock.h"
#include "core/GamePanel.h"

namespace tovrane {

/// An investment of premium currency that is paid back day by day. The service keeps all of its state.
class GameBank : public GamePanel {
public:
    GameBank();

    /// Names every unit from the largest that is not 0 down to the seconds.
    static std::string calLeftTime(UnixTime seconds);

private:
    struct Info;

    void onInit() override { requestGetBankInfo(); }
    void requestGetBankInfo();
    void showOffer(const Info& info);
    void showInvestment(const Info& info);
    void requestGrap(int activityId, double stake);
    void requestGetBankAward();
};

}  // namespace tovrane
