#pragma once

#include "platform/scene/Node.h"

namespace tovrane {

class Sprite;

/// The spinner over a running request. While it shows, it takes every touch.
class LoadingHUD : public Node {
public:
    LoadingHUD();

    void setDelay(double nDelay) { delay_ = nDelay; }
    /// Starts the spinner, and the time after which the overlay removes itself.
    void show();
    void removeLoadingHUD() { removeFromParent(); }

private:
    Sprite& spinner_;
    double delay_ = 3;
};

}  // namespace tovrane
