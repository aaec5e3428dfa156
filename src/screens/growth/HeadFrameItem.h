#pragma once

#include "core/GamePanel.h"

namespace tovrane {

struct HeadFrameRow;

/// One frame's row. It announces a change with `EVENT_REFRESH_MAXHP`, on which its list is made anew.
class HeadFrameItem : public GamePanel {
public:
    explicit HeadFrameItem(const HeadFrameRow& info);

private:
    void onInit() override;
    void showPrice();

    void useFrame();
    void buyItem();
    void requestBuyItem();

    const HeadFrameRow& info_;
};

}  // namespace tovrane
