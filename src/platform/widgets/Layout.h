#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace tovrane {

/// A fresh copy of the layout at `path`, such as "ccs/BagNode.csb"; the file is read once. Its root lies at (0, 0):
/// centre it, or the panel that holds it, on the screen. Fails, naming the layout, when the file is missing or wrong.
/// The format is described in assets/layouts/README.md.
std::shared_ptr<Node> loadLayout(std::string_view path);

/// The names of the pictures that the layout at `path` shows, hidden parts included, each once: to decode ahead.
std::vector<std::string> picturesOfLayout(std::string_view path);

}  // namespace tovrane
