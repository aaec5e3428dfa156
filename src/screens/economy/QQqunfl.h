#pragma once

#include <any>

#include "core/GamePanel.h"

namespace tovrane {

class Reply;
struct PendingSpend;

/// A welfare code that the service has answered: its coins and premium currency, or the refusal's tip.
std::any settleWelfare(GameData& game, const PendingSpend& spend, const Reply& reply);

/// The way to the chat group, and the entry for the welfare code that is handed out there.
class QQqunfl : public GamePanel {
public:
    QQqunfl();

private:
    void onInit() override { onRefresh(); }
    void onRefresh();
    void requestJoinQQ(const std::string& code);
};

}  // namespace tovrane
