#pragma once

#include "core/LayoutNode.h"

namespace tovrane {

/// Asks for a confirmation, or for a notice to be acknowledged.
class DlgCommonTip : public LayoutNode {
public:
    explicit DlgCommonTip(std::function<void()> func);

    /// An ornament fills the plaque when the title is empty.
    void setTitle(std::string text);
    void setContent(std::string text) { setText("lbl_content", std::move(text)); }
    void hideClose() { find("btn_back").hide(); }
};

}  // namespace tovrane
