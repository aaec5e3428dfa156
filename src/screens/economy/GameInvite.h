#pragma once

#include <any>

#include "core/GamePanel.h"

namespace tovrane {

class Reply;
struct PendingSpend;

/// A friend's code that the service has answered: its reward, or the refusal's tip.
std::any settleInvitation(GameData& game, const PendingSpend& spend, const Reply& reply);

/// Shows the player's invitation code, and takes a friend's once.
class GameInvite : public GamePanel {
public:
    GameInvite();

private:
    void onInit() override { onRefresh(); }
    void onRefresh();
    void sendCode();
};

}  // namespace tovrane
