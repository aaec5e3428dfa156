#pragma once

#include "core/GamePanel.h"

namespace tovrane {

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
