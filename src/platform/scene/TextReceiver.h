#pragma once

#include <string_view>

#include "platform/scene/Node.h"

namespace tovrane {

/// A node that can hold the keyboard focus.
class TextReceiver : public Node {
public:
    virtual void insertText(std::string_view text) = 0;
    /// What an input method is still composing; empty when it has finished or given up.
    virtual void setComposition(std::string_view text) = 0;
    virtual void eraseLast() = 0;
    virtual void focusChanged(bool focused) = 0;
};

}  // namespace tovrane
