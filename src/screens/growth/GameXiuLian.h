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

private:
    /// What an action adds to the storing and showing of the record that answers it.
    struct Outcome {
        /// Runs also when the screen has closed.
        std::function<void(const CultivationRecord&)> apply;
        std::function<void(const CultivationRecord&)> show;
        std::function<void(const Reply&)> refused;
    };

    void onInit() override;
    void request(std::string_view action, Params params, Outcome outcome);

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
