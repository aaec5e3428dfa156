#pragma once

#include "core/GamePanel.h"

namespace tovrane {

/// The list of head frames, rebuilt whenever one is bought or put in use.
class HeadFrame : public GamePanel {
public:
    HeadFrame();

private:
    void onInit() override { onRefresh(); }
    void onRefresh();
};

}  // namespace tovrane
