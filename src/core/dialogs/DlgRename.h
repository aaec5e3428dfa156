#pragma once

#include <optional>

#include "core/LayoutNode.h"

namespace tovrane {

/// The name typed into the `tf_name` below `form`; nothing, after a tip, when it is too long.
std::optional<std::string> acceptedName(const Node& form);

/// Asks for a new name.
class DlgRename : public LayoutNode {
public:
    explicit DlgRename(std::function<void(const std::string& name)> func);
};

}  // namespace tovrane
