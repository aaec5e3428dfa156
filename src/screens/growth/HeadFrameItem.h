#pragma once

#include "core/GamePanel.h"

namespace tovrane {

struct HeadFrameRow;
class WebService;

/// One frame's row. It announces a change with `EVENT_REFRESH_MAXHP`, on which its list is made anew.
class HeadFrameItem : public GamePanel {
public:
    explicit HeadFrameItem(const HeadFrameRow& info);

    /// What a frame bought for premium currency grants once the service has answered.
    static void settleSpends(WebService& web);

private:
    void onInit() override;
    void showPrice();

    void useFrame();
    void buyItem();
    void requestBuyItem();

    const HeadFrameRow& info_;
};

}  // namespace tovrane
