#pragma once

#include "platform/scene/Node.h"

namespace tovrane {

class Label;

/// The server's date and time, ticking once a second. Its origin is the text's left edge.
class clocktimer : public Node {
public:
    clocktimer();

    /// Reads the server's clock again.
    void refresh();

private:
    void onEnter() override;

    Label& lbltime_;
    double time_ = 0;
};

}  // namespace tovrane
