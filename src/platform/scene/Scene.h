#pragma once

#include "platform/scene/Node.h"

namespace tovrane {

/// The root of what the stage shows. Its box is the screen.
class Scene : public Node {
public:
    Scene();
};

}  // namespace tovrane
