#pragma once

#include <optional>

#include "core/GamePanel.h"
#include "core/web/WebService.h"
#include "model/player/SerData.h"
#include "model/rules/Prices.h"

namespace tovrane {

/// Cultivation, which the web service runs. Every reply replaces the client's copy of the record, and the screen
/// shows that copy.
class GameXiuLian : public GamePanel {
public:
    GameXiuLian();

    /// What the starts and level-ups answered by the service change, whichever screen is open.
    static void settleSpends(WebService& web);

private:
    /// What an action adds to the showing of the record that answers it, while the screen stands.
    using Show = std::function<void(GameXiuLian& screen, const CultivationRecord& record)>;

    void onInit() override;
    WebService::Shown shownBy(Show show);
    /// The actions that spend nothing.
    void request(std::string_view action, Show show);
    void spend(std::string_view action, Params params, Show show);

    void chooseMode(CultivationMode mode);
    void start(CultivationMode mode);
    void stop();
    void levelUp();

    void onRefresh(const CultivationRecord& record);
    void showLevel(const CultivationRecord& record);

    void startTimmer(double secondsUsed);
    void stopTimmer();
    void tick();
    void showTimeLeft(double secondsUsed);
    void huluAction();

    double secondsUsed_ = 0;
    /// Set from a start to a stop, even after it has run out.
    std::optional<TaskHandle> countdown_;
    bool gourdAfloat_ = false;
};

}  // namespace tovrane
