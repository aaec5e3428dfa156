#pragma once

#include "platform/scene/Node.h"

namespace tovrane {

class Sprite;

/// The spinner over running requests. While it shows, it takes every touch; its holders decide how long it stays.
class LoadingHUD : public Node {
public:
    LoadingHUD();

    void show();
    void removeLoadingHUD() { removeFromParent(); }

private:
    Sprite& spinner_;
};

}  // namespace tovrane
