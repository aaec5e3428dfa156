#pragma once

#include "core/LayoutNode.h"

namespace tovrane {

/// Asks for a confirmation, or for a notice to be acknowledged.
class DlgCommonTip : public LayoutNode {
public:
    explicit DlgCommonTip(std::function<void()> func);

    void setTitle(std::string text) { setText("lbl_title", std::move(text)); }
    void setContent(std::string text) { setText("lbl_content", std::move(text)); }
    void hideClose() { find("btn_back").hide(); }
};

}  // namespace tovrane
