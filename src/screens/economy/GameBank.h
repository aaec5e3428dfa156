#pragma once

#include <any>

#include "core/GamePanel.h"

namespace tovrane {

class Reply;
struct BankState;
struct PendingSpend;

/// An investment that the service has answered: the stake leaves the mirror. Holds the stake once it is booked.
std::any settleGrap(GameData& game, const PendingSpend& spend, const Reply& reply);
/// A day's claim that the service has answered: the return joins the mirror. Holds the return once it is booked.
std::any settleGetBankAward(GameData& game, const PendingSpend& spend, const Reply& reply);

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
