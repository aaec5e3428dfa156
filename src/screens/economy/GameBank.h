#pragma once

#include "core/GamePanel.h"

namespace tovrane {

struct BankState;

/// An investment of premium currency that is paid back day by day. The service keeps all of its state.
class GameBank : public GamePanel {
public:
    GameBank();

private:
    void onInit() override { requestGetBankInfo(); }
    void requestGetBankInfo();
    void showOffer(const BankState& bank);
    void showInvestment(const BankState& bank);
    void requestGrap(const BankState& bank);
    void requestGetBankAward();
};

}  // namespace tovrane
