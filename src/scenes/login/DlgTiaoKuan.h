#pragma once

#include "core/LayoutNode.h"

namespace tovrane {

/// The user agreement. Accepting hides it; refusing ends the app.
class DlgTiaoKuan : public LayoutNode {
public:
    DlgTiaoKuan();
};

}  // namespace tovrane
