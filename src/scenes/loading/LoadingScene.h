#pragma once

#include <functional>

#include "core/BaseScene.h"

namespace tovrane {

class LayoutNode;
struct GameData;

/// Loads the sprite sheets and opens the hub. A new player first reads the story, picks a name and fights a run.
class LoadingScene : public BaseScene {
public:
    LoadingScene();

private:
    void onEnter() override;

    void checkProgress();
    void proceed();
    void showFirstPage();
    void showSecondPage();
    /// Fades the page's lines in one after another; after the last, a touch on the page calls `next`.
    void tell(Node& page, int lines, double firstDelay, std::function<void()> next);
    void showNameEntry();
    void confirmName();

    LayoutNode& layout_;
    GameData& game_;
    std::size_t loaded_ = 0;
    TaskHandle loadSchedule_;
};

}  // namespace tovrane
